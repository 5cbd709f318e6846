#include <kivaro/platform/controls/TGraphicControl.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/forms/Form.h>

#include <QPainter>
#include <QShortcutEvent>

namespace Kivaro::Platform {

TGraphicControl::TGraphicControl(QWidget* parent) : Hosted(parent)
{
    UseSignalsOf(this);
    setMouseTracking(true);
}

void TGraphicControl::SetAccelerator(const QString& caption)
{
    if (!StoreIfChanged(FAccelerator, QKeySequence::mnemonic(caption)))
        return;
    releaseShortcut(FShortcut);
    FShortcut = grabShortcut(FAccelerator);
}

bool TGraphicControl::Dispatch(QEvent* event)
{
    if (event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->key() != FAccelerator)
        return Control::Dispatch(event);
    if (!Designing())
        OfferAccelerator();
    return true;
}

// Qt hands a key that several widgets claim to each in turn, but one key must always do the same thing.
void TGraphicControl::OfferAccelerator()
{
    const QList<QWidget*> widgets = isWindow() ? QList<QWidget*>{this} : ComponentsOf(OwnerOf(this));
    for (QWidget* widget : widgets) {
        auto* control = qobject_cast<TGraphicControl*>(widget);
        if (control && control->FAccelerator == FAccelerator && control->isEnabled() &&
            control->isVisible() && control->AcceleratorPressed())
            return;
    }
}

void TGraphicControl::paintEvent(QPaintEvent* /*event*/)
{
    GuardedPaint([this] {
        QPainter painter(this);
        Paint(painter);
    });
}

} // namespace Kivaro::Platform

#include "moc_TGraphicControl.cpp"
