#pragma once

#include <kivaro/platform/forms/Hosted.h>
#include <kivaro/platform/forms/Reference.h>

#include <QPoint>

#include <functional>

class QContextMenuEvent;
class QMenu;
class QMouseEvent;

/// Declares the mouse events as signals and `PopupMenu` as a property. It stands in the first Q_OBJECT
/// class on top of `ControlOn` or `WinControlOn`, because a template can have neither, and that class's
/// constructor calls `UseSignalsOf(this)`.
///
/// A handler of `OnContextPopup` answers through `Handled`. Connect it directly: a queued connection never
/// runs the handler.
#define KIVARO_MOUSE_EVENTS                                                                                  \
    Q_PROPERTY(QString PopupMenu READ PopupMenuName WRITE SetPopupMenuName)                                  \
Q_SIGNALS:                                                                                                   \
    void OnClick(QObject* Sender);                                                                           \
    void OnDblClick(QObject* Sender);                                                                        \
    void OnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);    \
    void OnMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);  \
    void OnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);      \
    void OnMouseEnter(QObject* Sender);                                                                      \
    void OnMouseLeave(QObject* Sender);                                                                      \
    void OnContextPopup(QObject* Sender, QPoint MousePos, bool& Handled);                                    \
                                                                                                             \
private:

namespace Kivaro::Platform {

/// The signals of KIVARO_MOUSE_EVENTS as functions of the control that raises them. A signal is never
/// virtual, so that a subclass may have a function of the same name without taking it over; the role
/// reaches the signals of the class that declares them through this table.
struct MouseSignals {
    void (*Click)(QWidget* control);
    void (*DblClick)(QWidget* control);
    void (*MouseDown)(QWidget* control, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void (*MouseMove)(QWidget* control, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void (*MouseUp)(QWidget* control, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void (*MouseEnter)(QWidget* control);
    void (*MouseLeave)(QWidget* control);
    void (*ContextPopup)(QWidget* control, QPoint mousePos, bool& handled);
};

/// The table of a class that declares the signals with KIVARO_MOUSE_EVENTS.
template <class Declarer>
inline constexpr MouseSignals MouseSignalsOf{
    [](QWidget* c) { Q_EMIT static_cast<Declarer*>(c)->OnClick(c); },
    [](QWidget* c) { Q_EMIT static_cast<Declarer*>(c)->OnDblClick(c); },
    [](QWidget* c, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        Q_EMIT static_cast<Declarer*>(c)->OnMouseDown(c, button, shift, x, y);
    },
    [](QWidget* c, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) {
        Q_EMIT static_cast<Declarer*>(c)->OnMouseMove(c, buttons, shift, x, y);
    },
    [](QWidget* c, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
        Q_EMIT static_cast<Declarer*>(c)->OnMouseUp(c, button, shift, x, y);
    },
    [](QWidget* c) { Q_EMIT static_cast<Declarer*>(c)->OnMouseEnter(c); },
    [](QWidget* c) { Q_EMIT static_cast<Declarer*>(c)->OnMouseLeave(c); },
    [](QWidget* c, QPoint mousePos, bool& handled) {
        Q_EMIT static_cast<Declarer*>(c)->OnContextPopup(c, mousePos, handled);
    },
};

/// A visible component. It turns Qt's mouse events into virtual functions, each of which raises the
/// event of its name: a press gives `MouseDown`, a release gives `Click` and then `MouseUp`.
class KIVARO_EXPORT Control : public Component
{
public:
    /// The menu that a right click or the menu key opens, unless `OnContextPopup` has handled the request
    /// or Qt's `contextMenuPolicy` has been changed. The control does not own it. Where controls share a
    /// menu, `menu->property("PopupComponent").value<QObject*>()` is the one that opened it last.
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* value);
    QString PopupMenuName() const;
    void SetPopupMenuName(const QString& name);

protected:
    using Component::Component;

    /// Called by the constructor of the class that declares the signals of KIVARO_MOUSE_EVENTS.
    template <class Declarer>
    void UseSignalsOf(Declarer* /*self*/)
    {
        FMouseEvents = &MouseSignalsOf<Declarer>;
    }

    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseEnter();
    virtual void MouseLeave();
    /// `mousePos` is (-1, -1) when the keyboard asked for the menu.
    virtual void DoContextPopup(QPoint mousePos, bool& handled);
    /// False for a control that decides by itself what a click is.
    virtual bool ClicksWithMouse() const { return true; }

    bool Dispatch(QEvent* event) override;
    /// The mouse part of `Dispatch`. A scroll area calls it from `viewportEvent`, with Qt's own handling
    /// of that event as `defaultHandler`.
    bool DispatchMouse(QEvent* event, const std::function<bool(QEvent*)>& defaultHandler);

private:
    const MouseSignals& MouseEvents() const
    {
        Q_ASSERT_X(FMouseEvents, "Control", "the class that declares the signals calls UseSignalsOf");
        return *FMouseEvents;
    }
    void ReportMouse(const QMouseEvent& event);
    /// Returns false when the request is left to Qt.
    bool AnswerContextMenu(const QContextMenuEvent& request);

    const MouseSignals* FMouseEvents = nullptr;
    Reference<QMenu> FPopupMenu;
    bool FClickPending = false;
};

template <class QtWidget>
using ControlOn = Hosted<QtWidget, Control>;

} // namespace Kivaro::Platform
