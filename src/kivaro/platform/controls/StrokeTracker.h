#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QKeyEvent;

namespace Kivaro::Platform {

/// Internal. A key as the controls see it.
struct Stroke {
    static Stroke Of(const QKeyEvent& event);
    bool IsSameKey(const Stroke& other) const;

    int Key;
    Qt::KeyboardModifiers Shift;
    quint32 ScanCode;
};

/// Internal. Brings the release of a key to the control that got its press, and to no other, so that a
/// stroke that moves the focus does not act a second time where the focus has gone.
///
/// A fast typist presses the next key before letting go of the last one. When the last one moves the
/// focus only on its release (Tab in a chained edit), the keys that come in between are held back and
/// delivered after that release, in their order, to wherever the focus then is. A key that went down before
/// it is let go where it was typed.
///
/// A key held down repeats, and each repeat moves once. The window system may deliver a repeat before the
/// release of the one before it, which it then waits for, or lose a release. So the keys wait for half a
/// second at most, and not once another key repeats: the key that they wait for is then taken as released.
class StrokeTracker : public QObject
{
public:
    static StrokeTracker& Instance();

    void Begin(const Stroke& stroke, QWidget* control);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct HeldKey {
        Stroke Press;
        QPointer<QWidget> Control;
        /// The release moves the focus, so the keys that come before it wait for it.
        bool HoldsBack = false;
        QElapsedTimer Since;

        bool OutlivedBy(const QKeyEvent& event) const;
    };

    StrokeTracker();

    bool Track(const QKeyEvent& event, const QWidget& receiver);
    bool Release(const HeldKey& held, const QWidget& receiver);
    void TakeAsReleased();

    HeldKey* Holding();
    bool DownBeforeHolding(const Stroke& stroke);
    bool MustWait(const QKeyEvent& event, const QWidget& receiver);
    void StopHolding(const QWidget& window);
    void KeepPatience();
    void Deliver();

    QList<HeldKey> FHeld;
    /// The keys held back, in their order, and the window that they were meant for.
    QList<std::shared_ptr<QKeyEvent>> FWaiting;
    QPointer<QWidget> FWaitingWindow;
    /// Runs out when the keys have waited long enough for a release.
    QTimer FPatience;
    const QKeyEvent* FDelivering = nullptr;
    bool FInDelivery = false;
};

} // namespace Kivaro::Platform
