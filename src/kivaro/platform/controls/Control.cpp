/*
 * Turns Qt events into virtual functions whose versions here raise the signals of the same events.
 * `Dispatch` sorts the events, and `DispatchMouse` combines Qt's own handling with `ReportMouse`
 * or `AnswerContextMenu`. A handler may delete the control at any point, so the mouse and menu
 * code checks a `QPointer` before it touches the control again.
 */
#include <kivaro/platform/controls/Control.h>

#include <kivaro/platform/Services.h>

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace Kivaro::Platform {

namespace {

bool IsMouseEvent(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

} // namespace

QMenu* Control::PopupMenu() const
{
    return FPopupMenu.Get(Widget());
}

void Control::SetPopupMenu(QMenu* value)
{
    FPopupMenu.Set(value);
}

QString Control::PopupMenuName() const
{
    return FPopupMenu.Name();
}

void Control::SetPopupMenuName(const QString& name)
{
    FPopupMenu.SetName(name);
}

void Control::Click()
{
    // An override that does not call this version keeps `OnClick` from being raised; the same
    // holds for the functions below.
    MouseEvents().Click(Widget());
}

void Control::DblClick()
{
    MouseEvents().DblClick(Widget());
}

void Control::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    MouseEvents().MouseDown(Widget(), button, shift, x, y);
}

void Control::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    MouseEvents().MouseMove(Widget(), buttons, shift, x, y);
}

void Control::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    MouseEvents().MouseUp(Widget(), button, shift, x, y);
}

void Control::MouseEnter()
{
    MouseEvents().MouseEnter(Widget());
}

void Control::MouseLeave()
{
    MouseEvents().MouseLeave(Widget());
}

void Control::DoContextPopup(QPoint mousePos, bool& handled)
{
    MouseEvents().ContextPopup(Widget(), mousePos, handled);
}

bool Control::Dispatch(QEvent* event)
{
    if (IsMouseEvent(event) || event->type() == QEvent::ContextMenu) {
        // A scroll area has already reported what happened on its viewport.
        const bool byKeyboard = event->type() == QEvent::ContextMenu &&
                                static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse;
        // The menu key's request goes to the widget with the focus rather than to the viewport, so
        // it is answered here for scroll areas too.
        if (!byKeyboard && qobject_cast<QAbstractScrollArea*>(Widget()))
            return DefaultHandler(event);
        return DispatchMouse(event, [this](QEvent* e) { return DefaultHandler(e); });
    }

    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave)
        return Component::Dispatch(event);
    // A disabled control, too, tells when the pointer comes and goes.
    const bool handled = DefaultHandler(event);
    // Nothing of the control is used after the handler, only the result saved before it.
    if (event->type() == QEvent::Enter)
        MouseEnter();
    else
        MouseLeave();
    return handled;
}

bool Control::DispatchMouse(QEvent* event, const std::function<bool(QEvent*)>& defaultHandler)
{
    if (!Widget()->isEnabled())
        return defaultHandler(event);

    // Any handler may delete the control.
    const QPointer alive(Widget());
    if (event->type() == QEvent::ContextMenu) {
        // Here the handler comes before Qt, which gets the request only if nobody answers it.
        if (!AnswerContextMenu(*static_cast<QContextMenuEvent*>(event)))
            return defaultHandler(event);
    } else if (IsMouseEvent(event)) {
        // Qt goes first, so that handlers find the state it leaves behind.
        defaultHandler(event);
        if (alive)
            Guarded([&] { ReportMouse(*static_cast<QMouseEvent*>(event)); });
    } else {
        return defaultHandler(event);
    }
    // Accepted whatever Qt's handling returned, so the event does not go on to the parent and
    // raise its mouse events as well.
    event->accept();
    return true;
}

bool Control::AnswerContextMenu(const QContextMenuEvent& request)
{
    const bool byMouse = request.reason() == QContextMenuEvent::Mouse;
    if (Designing() || (byMouse && !Widget()->rect().contains(request.pos())))
        return false;

    const QPointer alive(Widget());
    bool handled = false;
    Guarded([&] { DoContextPopup(byMouse ? request.pos() : QPoint(-1, -1), handled); });
    // A deleted control counts as answered, since false would send the event to its default
    // handler.
    if (!alive || handled)
        return true;

    QMenu* menu = PopupMenu();
    if (!menu || Widget()->contextMenuPolicy() != Qt::DefaultContextMenu)
        return false;
    menu->setLayoutDirection(Widget()->layoutDirection());
    // Set before the menu opens, and anew each time, so that a shared menu names the control it
    // opens for.
    menu->setProperty("PopupComponent", QVariant::fromValue(QPointer<QObject>(Widget())));
    // `popup` returns at once, without waiting for a choice. From the keyboard the menu opens at
    // the control's top left corner.
    menu->popup(byMouse ? request.globalPos() : Widget()->mapToGlobal(QPoint(0, 0)));
    return true;
}

void Control::ReportMouse(const QMouseEvent& event)
{
    const QPointer alive(Widget());
    const QPoint at = event.position().toPoint();
    const bool left = event.button() == Qt::LeftButton;

    switch (event.type()) {
    case QEvent::MouseButtonPress:
        // Pressing another button while the left one is down does not cancel the click.
        FClickPending = FClickPending || left;
        MouseDown(event.button(), event.modifiers(), at.x(), at.y());
        break;
    case QEvent::MouseButtonDblClick:
        if (left) {
            // Qt sends the second press as this event instead of a press, so its release gives no
            // second `Click`. The whole order is `MouseDown`, `Click`, `MouseUp`, `DblClick`,
            // `MouseDown`, `MouseUp`.
            FClickPending = false;
            DblClick();
        }
        if (alive)
            MouseDown(event.button(), event.modifiers(), at.x(), at.y());
        break;
    case QEvent::MouseButtonRelease:
        // A left release uses up the pending click even outside the control, where only `MouseUp`
        // follows. Releasing another button leaves it pending.
        if (left && std::exchange(FClickPending, false) && ClicksWithMouse() && Widget()->rect().contains(at))
            Click();
        if (alive)
            MouseUp(event.button(), event.modifiers(), at.x(), at.y());
        break;
    default:
        // A move reports all the buttons held down, as no single button caused it.
        MouseMove(event.buttons(), event.modifiers(), at.x(), at.y());
    }
}

} // namespace Kivaro::Platform
