/*
 * Tiles a label's face with a picture and ties the accelerator in its caption to another control.
 * Both ways of naming that control end in AcceleratorChanged, which sets or clears the key; a
 * press then reaches AcceleratorPressed, which looks the control up afresh.
 */
#include <kivaro/decor/TTextureLabel.h>

#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/controls/WinControl.h>

namespace Kivaro {

using namespace Platform;

void TCustomTextureLabel::SetTexture(const QPixmap& value)
{
    FTexture = value;
    Invalidate();
}

void TCustomTextureLabel::FillFace(QPainter& painter)
{
    FillPattern(painter, TRect::From(rect()), FTexture, Color());
}

void TCustomTextureLabel::SetFocusControl(QWidget* value)
{
    FFocusControl.Set(value);
    AcceleratorChanged();
}

void TCustomTextureLabel::SetFocusControlName(const QString& name)
{
    FFocusControl.SetName(name);
    AcceleratorChanged();
}

void TCustomTextureLabel::AcceleratorChanged()
{
    // Without a control to go to, the key stays free for others.
    const bool wanted = ShowAccelChar() && (FocusControl() || !FocusControlName().isEmpty());
    SetAccelerator(wanted ? Caption() : QString());
}

bool TCustomTextureLabel::AcceleratorPressed()
{
    QWidget* target = FocusControl();
    // The control may have gone, or been hidden or disabled, since the key was set. False reports
    // that the press moved no focus.
    if (!target || !target->isVisible() || !target->isEnabled())
        return false;
    SetFocus(target);
    return true;
}

} // namespace Kivaro

#include "moc_TTextureLabel.cpp"
