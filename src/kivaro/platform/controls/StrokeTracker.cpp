#include <kivaro/platform/controls/StrokeTracker.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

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

namespace {

/// How long after the press of a key that moves the focus on its release the keys typed meanwhile wait for
/// that release. Longer than a typist holds one key while typing the next, too short to seem to hang.
constexpr qint64 Patience = 500; // ms

} // namespace

StrokeTracker::StrokeTracker() : QObject(qApp)
{
    qApp->installEventFilter(this);
    FPatience.setSingleShot(true);
    FPatience.callOnTimeout(this, &StrokeTracker::TakeAsReleased);
}

void StrokeTracker::Begin(const Stroke& stroke, QWidget* control)
{
    FHeld.removeIf([&](const HeldKey& held) { return held.Press.IsSameKey(stroke); });
    auto* winControl = dynamic_cast<WinControl*>(control);
    const bool holdsBack = winControl && winControl->MovesOnRelease(stroke.Key, stroke.Shift);
    FHeld.append({stroke, control, holdsBack, {}});
    FHeld.last().Since.start();
    // Its release will not come for a control that is gone. The keys that wait go where the focus is then,
    // once the program that deleted it has had its say.
    if (holdsBack)
        connect(control, &QObject::destroyed, this, &StrokeTracker::Deliver,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

bool StrokeTracker::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && receiver->isWidgetType()) {
        // The release will go to another window; the keys that wait for it must not.
        StopHolding(*static_cast<QWidget*>(receiver));
        return false;
    }
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
        !receiver->isWidgetType())
        return false;

    const auto& key = *static_cast<QKeyEvent*>(event);
    const auto& widget = *static_cast<QWidget*>(receiver);
    if (&key == FDelivering)
        return Track(key, widget);
    if (MustWait(key, widget)) {
        FWaiting.append(std::shared_ptr<QKeyEvent>(key.clone()));
        Deliver();
        return true;
    }
    const bool swallowed = Track(key, widget);
    Deliver();
    return swallowed;
}

/// Returns whether the receiver must not see the key.
bool StrokeTracker::Track(const QKeyEvent& event, const QWidget& receiver)
{
    const Stroke stroke = Stroke::Of(event);
    const auto held =
        std::ranges::find_if(FHeld, [&](const HeldKey& h) { return h.Press.IsSameKey(stroke); });
    if (held == FHeld.end())
        return false;

    if (event.type() == QEvent::KeyRelease)
        return Release(FHeld.takeAt(held - FHeld.begin()), receiver);
    // A press elsewhere means that the last release went to another application.
    if (!receiver.isAncestorOf(held->Control))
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

StrokeTracker::HeldKey* StrokeTracker::Holding()
{
    const auto holding =
        std::ranges::find_if(FHeld, [](const HeldKey& h) { return h.HoldsBack && h.Control; });
    return holding == FHeld.end() ? nullptr : &*holding;
}

/// Whether `stroke` went down before the key that holds the others back. Its release then belongs to the
/// place that the focus has not yet left.
bool StrokeTracker::DownBeforeHolding(const Stroke& stroke)
{
    const auto pressed =
        std::ranges::find_if(FHeld, [&](const HeldKey& h) { return h.Press.IsSameKey(stroke); });
    const HeldKey* holding = Holding();
    return pressed != FHeld.end() && holding && &*pressed < holding;
}

/// Whether `event` shows that the key is up, or might as well be: its press is old, or another key repeats,
/// which it does only once it has been held for longer than a typist holds two keys together.
bool StrokeTracker::HeldKey::OutlivedBy(const QKeyEvent& event) const
{
    const bool sameKey = Press.IsSameKey(Stroke::Of(event));
    if (event.type() == QEvent::KeyRelease && sameKey)
        return false;
    return Since.hasExpired(Patience) ||
           (event.type() == QEvent::KeyPress && event.isAutoRepeat() && !sameKey);
}

/// Whether `event` has to wait for the release of a key that moves the focus.
bool StrokeTracker::MustWait(const QKeyEvent& event, const QWidget& receiver)
{
    const Stroke stroke = Stroke::Of(event);
    const bool press = event.type() == QEvent::KeyPress;
    if (!press && DownBeforeHolding(stroke))
        return false;
    const auto holdsHere = [&](const HeldKey* holding) {
        return holding && holding->Control->window() == receiver.window();
    };
    HeldKey* holding = Holding();
    if (holdsHere(holding) && holding->OutlivedBy(event)) {
        TakeAsReleased();
        holding = Holding();
    }
    const bool sameKey = holdsHere(holding) && holding->Press.IsSameKey(stroke);
    // Pressed again without a release: that one went elsewhere, and nothing waits for it any more. A repeat
    // has come before the release of the one before it, and waits for it.
    const bool repeatsEarly = sameKey && press && event.isAutoRepeat();
    if (sameKey && press && !repeatsEarly)
        holding->HoldsBack = false;
    if (!FWaiting.isEmpty())
        return receiver.window() == FWaitingWindow;
    if (!holdsHere(holding) || (sameKey && !repeatsEarly))
        return false;
    FWaitingWindow = receiver.window();
    return true;
}

/// Runs the `KeyUp` of the key that holds the others back as if it had come up, and lets them go on.
void StrokeTracker::TakeAsReleased()
{
    // The key that is being delivered has opened a dialog; the keys go on once it has closed.
    if (FInDelivery)
        return;
    if (const HeldKey* holding = Holding()) {
        const HeldKey held = FHeld.takeAt(holding - FHeld.data());
        int key = held.Press.Key;
        if (auto* control = dynamic_cast<WinControl*>(held.Control.data()))
            Guarded([&] { control->KeyUp(key, held.Press.Shift); });
    }
    Deliver();
}

/// Lets the keys that wait for a release go on once the press is old enough.
void StrokeTracker::KeepPatience()
{
    const HeldKey* holding = Holding();
    if (FWaiting.isEmpty() || !holding)
        FPatience.stop();
    else
        FPatience.start(static_cast<int>(std::max<qint64>(Patience - holding->Since.elapsed(), 0)));
}

void StrokeTracker::StopHolding(const QWidget& window)
{
    for (HeldKey& held : FHeld) {
        if (held.HoldsBack && held.Control && held.Control->window() == &window)
            held.HoldsBack = false;
    }
    Deliver();
}

/// Delivers the keys that wait, as far as no held key stops them. The release of that key is taken out of
/// the line: whatever came before it was typed while it was down.
void StrokeTracker::Deliver()
{
    // A handler may open a dialog; the outer call goes on once it has closed.
    if (FInDelivery)
        return;
    const QScopedValueRollback delivering(FInDelivery, true);
    const auto waitPatiently = qScopeGuard([this] { KeepPatience(); });
    while (!FWaiting.isEmpty()) {
        if (!FWaitingWindow) {
            FWaiting.clear();
            return;
        }
        qsizetype next = 0;
        if (const HeldKey* holding = Holding()) {
            const Stroke press = holding->Press;
            const auto release = std::ranges::find_if(FWaiting, [&](const auto& event) {
                return event->type() == QEvent::KeyRelease && press.IsSameKey(Stroke::Of(*event));
            });
            if (release == FWaiting.end())
                return;
            next = release - FWaiting.begin();
        }
        const std::shared_ptr<QKeyEvent> event = FWaiting.takeAt(next);
        QWidget* target =
            FWaitingWindow->focusWidget() ? FWaitingWindow->focusWidget() : FWaitingWindow.data();
        const QScopedValueRollback<const QKeyEvent*> current(FDelivering, event.get());
        QCoreApplication::sendEvent(target, event.get());
    }
}

} // namespace Kivaro::Platform
