#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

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
    };

    StrokeTracker();

    bool Release(const HeldKey& held, const QWidget& receiver);

    QList<HeldKey> FHeld;
};

} // namespace Kivaro::Platform
