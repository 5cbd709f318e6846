#include <kivaro/platform/controls/StrokeTracker.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace Kivaro::Platform {

Stroke Stroke::Of(const QKeyEvent& event)
{
    Stroke stroke{event.key(),
                  event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
                  event.nativeScanCode()};
    if (stroke.Key == Qt::Key_Enter) {
        stroke.Key = Qt::Key_Return;
    } else if (stroke.Key == Qt::Key_Backtab) {
        stroke.Key = Qt::Key_Tab;
        stroke.Shift |= Qt::ShiftModifier;
    } else if (stroke.Key == 0) {
        stroke.Key = Qt::Key_unknown; // 0 means "consumed"
    }
    return stroke;
}

bool Stroke::IsSameKey(const Stroke& other) const
{
    // The key code of a release differs from that of its press when Shift was let go first.
    return ScanCode != 0 && other.ScanCode != 0 ? ScanCode == other.ScanCode : Key == other.Key;
}

StrokeTracker& StrokeTracker::Instance()
{
    static QPointer<StrokeTracker> instance;
    if (!instance)
        instance = new StrokeTracker;
    return *instance;
}

StrokeTracker::StrokeTracker() : QObject(qApp)
{
    qApp->installEventFilter(this);
}

void StrokeTracker::Begin(const Stroke& stroke, QWidget* control)
{
    FHeld.removeIf([&](const HeldKey& held) { return held.Press.IsSameKey(stroke); });
    FHeld.append({stroke, control});
}

bool StrokeTracker::eventFilter(QObject* receiver, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !receiver->isWidgetType())
        return false;

    const Stroke stroke = Stroke::Of(*static_cast<QKeyEvent*>(event));
    const auto held =
        std::ranges::find_if(FHeld, [&](const HeldKey& h) { return h.Press.IsSameKey(stroke); });
    if (held == FHeld.end())
        return false;

    const auto* widget = static_cast<QWidget*>(receiver);
    if (!press)
        return Release(FHeld.takeAt(held - FHeld.begin()), *widget);
    // A press elsewhere means that the last release went to another application.
    if (!widget->isAncestorOf(held->Control))
        FHeld.erase(held);
    return false;
}

/// Runs the `KeyUp` that belongs to a press. Returns whether the receiver must not see the release.
bool StrokeTracker::Release(const HeldKey& held, const QWidget& receiver)
{
    // A release in another window ends a stroke that has opened a dialog and may still be running.
    auto* control = dynamic_cast<WinControl*>(held.Control.data());
    if (!control || held.Control->window() != receiver.window())
        return false;

    const bool movedOn = &receiver != held.Control;
    const QPointer alive(&receiver);
    int key = held.Press.Key;
    Guarded([&] { control->KeyUp(key, held.Press.Shift); });
    return movedOn || key == 0 || !alive;
}

} // namespace Kivaro::Platform
