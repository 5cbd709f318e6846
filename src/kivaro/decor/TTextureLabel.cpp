#include <kivaro/decor/TTextureLabel.h>

#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QShortcutEvent>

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
    releaseShortcut(FShortcut);
    FShortcut = wanted ? grabShortcut(QKeySequence::mnemonic(Caption())) : 0;
}

bool TCustomTextureLabel::Dispatch(QEvent* event)
{
    if (event->type() != QEvent::Shortcut)
        return TCustomLabel::Dispatch(event);
    if (!Designing())
        SetFocus(FocusControl());
    return true;
}

} // namespace Kivaro

#include "moc_TTextureLabel.cpp"
