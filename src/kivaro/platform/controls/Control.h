#pragma once

#include <kivaro/platform/forms/Hosted.h>
#include <kivaro/platform/forms/Reference.h>

#include <QPoint>

#include <functional>

class QContextMenuEvent;
class QMenu;
class QMouseEvent;

/// Declares the mouse events as signals and `PopupMenu` as a property. It stands in the first Q_OBJECT
/// class on top of `ControlOn` or `WinControlOn`, because a template can have neither.
#define KIVARO_MOUSE_EVENTS                                                                                  \
    Q_PROPERTY(QString PopupMenu READ PopupMenuName WRITE SetPopupMenuName)                                  \
Q_SIGNALS:                                                                                                   \
    void OnClick(QObject* Sender) override;                                                                  \
    void OnDblClick(QObject* Sender) override;                                                               \
    void OnMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)     \
        override;                                                                                            \
    void OnMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y)   \
        override;                                                                                            \
    void OnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)       \
        override;                                                                                            \
    void OnMouseEnter(QObject* Sender) override;                                                             \
    void OnMouseLeave(QObject* Sender) override;                                                             \
    void OnContextPopup(QObject* Sender, QPoint MousePos, bool& Handled) override;                           \
                                                                                                             \
private:

namespace Kivaro::Platform {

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

    // The signals of KIVARO_MOUSE_EVENTS.
    virtual void OnClick(QObject* Sender) = 0;
    virtual void OnDblClick(QObject* Sender) = 0;
    virtual void OnMouseDown(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) = 0;
    virtual void OnMouseMove(QObject* Sender, Qt::MouseButtons, Qt::KeyboardModifiers, int X, int Y) = 0;
    virtual void OnMouseUp(QObject* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) = 0;
    virtual void OnMouseEnter(QObject* Sender) = 0;
    virtual void OnMouseLeave(QObject* Sender) = 0;
    virtual void OnContextPopup(QObject* Sender, QPoint MousePos, bool& Handled) = 0;

private:
    void ReportMouse(const QMouseEvent& event);
    /// Returns false when the request is left to Qt.
    bool AnswerContextMenu(const QContextMenuEvent& request);

    Reference<QMenu> FPopupMenu;
    bool FClickPending = false;
};

template <class QtWidget>
using ControlOn = Hosted<QtWidget, Control>;

} // namespace Kivaro::Platform
