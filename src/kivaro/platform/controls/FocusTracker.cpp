#include <kivaro/platform/controls/FocusTracker.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QApplication>
#include <QFocusEvent>
#include <QScopedValueRollback>

#include <utility>

namespace Kivaro::Platform {

namespace {

/// Null for a plain Qt widget, and for a control that is being destroyed.
WinControl* ControlOf(QWidget* widget)
{
    return dynamic_cast<WinControl*>(widget);
}

/// The controls that are or hold `focus`, outermost first.
QList<QPointer<QWidget>> ControlsAround(QWidget* focus)
{
    QList<QPointer<QWidget>> controls;
    for (QWidget* widget = focus; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (ControlOf(widget))
            controls.prepend(widget);
    }
    return controls;
}

} // namespace

FocusTracker& FocusTracker::Instance()
{
    static QPointer<FocusTracker> instance;
    if (!instance)
        instance = new FocusTracker;
    return *instance;
}

FocusTracker::FocusTracker() : QObject(qApp)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusTracker::FocusChanged);
}

void FocusTracker::FocusChanged(QWidget* old, QWidget* now)
{
    const QPointer<QWidget> reached = now ? now->window() : nullptr;
    const bool byMouse = std::exchange(FArrivedByMouse, false);
    if (old && old->window() != reached)
        Follow(old->window());
    if (!byMouse) {
        Follow(reached);
        return;
    }
    // Qt moves the focus just before it delivers the press. Should none come, catch up all the same.
    QMetaObject::invokeMethod(
        this, [this, reached] { Follow(reached, true); }, Qt::QueuedConnection);
}

void FocusTracker::FollowAfter(QWidget* window, const std::function<void()>& move)
{
    const QPointer alive(window);
    {
        const QScopedValueRollback<const QWidget*> moving(FMovingIn, window);
        move();
    }
    Follow(alive);
}

/// Catches up with the focus that a press has moved, which Qt does not announce while the window is still
/// inactive. Returns whether the press is still to be delivered.
bool FocusTracker::FollowClick(const QWidget& receiver)
{
    QWidget* window = receiver.window();
    if (!window->focusWidget() || FormOf(window)->Focus == window->focusWidget())
        return true;

    const QPointer alive(&receiver);
    const QPointer wanted(window->focusWidget());
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    Follow(window, true);

    // When a handler has shown a dialog, the button has long been released.
    return alive && wanted && wanted->isAncestorOf(wanted->window()->focusWidget()) &&
           held == QGuiApplication::mouseButtons();
}

void FocusTracker::Follow(QWidget* window, bool byMouse)
{
    if (!window || window == FMovingIn || !window->isVisible())
        return;
    const auto form = FormOf(window);
    if (form->Focus == window->focusWidget())
        return;

    form->Focus = window->focusWidget();
    ++form->Changes;
    if (!Leave(*form, form->Focus) || !Enter(*form))
        return;
    if (WinControl* control = ControlOf(form->Focus))
        Guarded([&] { control->FocusArrived(byMouse); });
}

void FocusTracker::Reenter(QWidget* control)
{
    const auto form = FormOf(control->window());
    if (Leave(*form, control->parentWidget()))
        Enter(*form);
}

std::shared_ptr<FocusTracker::Form> FocusTracker::FormOf(QWidget* window)
{
    FForms.removeIf([](const auto& form) { return form->Window.isNull(); });
    for (const auto& form : std::as_const(FForms)) {
        if (form->Window == window)
            return form;
    }
    const auto& form = FForms.emplace_back(std::make_shared<Form>());
    form->Window = window;
    return form;
}

/// Exits the controls that do not hold `destination`. False when one of them moved the focus.
bool FocusTracker::Leave(Form& form, const QPointer<QWidget>& destination)
{
    const unsigned change = form.Changes;
    while (!form.Entered.isEmpty()) {
        const QPointer<QWidget> left = form.Entered.last();
        if (left && left->isAncestorOf(destination))
            break;
        form.Entered.removeLast();
        if (WinControl* control = ControlOf(left))
            Guarded([control] { control->DoExit(); });

        // While a dialog is still in front, Qt announces no focus change in this window.
        Follow(form.Window);
        if (form.Changes != change)
            return false;
    }
    return true;
}

/// Enters the controls that hold the focus. False when one of them moved it on.
bool FocusTracker::Enter(Form& form)
{
    const unsigned change = form.Changes;
    for (const QPointer<QWidget>& widget : ControlsAround(form.Focus)) {
        if (!widget || form.Entered.contains(widget))
            continue;
        form.Entered.append(widget);
        Guarded([&] { ControlOf(widget)->DoEnter(); });
        if (form.Changes != change)
            return false;
    }
    return true;
}

bool FocusTracker::eventFilter(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        FArrivedByMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (!receiver->isWidgetType() || FollowClick(*static_cast<QWidget*>(receiver)))
            return false;
        event->accept();
        return true;
    default:
        return false;
    }
}

} // namespace Kivaro::Platform
