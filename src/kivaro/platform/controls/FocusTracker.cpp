#include <kivaro/platform/controls/FocusTracker.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QApplication>
#include <QFocusEvent>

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
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const QPointer<QWidget> reached = now ? now->window() : nullptr;
        if (old)
            Follow(old->window());
        Follow(reached);
    });
}

void FocusTracker::Follow(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    const auto form = FormOf(window);
    if (form->Focus == window->focusWidget())
        return;

    form->Focus = window->focusWidget();
    ++form->Changes;
    const bool byMouse = std::exchange(FByMouse, false);
    if (!Leave(*form, form->Focus, byMouse) || !Enter(*form, byMouse))
        return;
    if (WinControl* control = ControlOf(form->Focus))
        Guarded([&] { control->FocusArrived(byMouse); });
}

void FocusTracker::Reenter(QWidget* control)
{
    const auto form = FormOf(control->window());
    if (Leave(*form, control->parentWidget(), false))
        Enter(*form, false);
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
bool FocusTracker::Leave(Form& form, const QPointer<QWidget>& destination, bool byMouse)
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
        if (form.Changes != change) {
            if (byMouse && left && left->isAncestorOf(form.Focus))
                DropNextClick();
            return false;
        }
    }
    return true;
}

/// Enters the controls that hold the focus. False when one of them moved it on.
bool FocusTracker::Enter(Form& form, bool byMouse)
{
    const unsigned change = form.Changes;
    for (const QPointer<QWidget>& widget : ControlsAround(form.Focus)) {
        if (!widget || form.Entered.contains(widget))
            continue;
        form.Entered.append(widget);
        Guarded([&] { ControlOf(widget)->DoEnter(); });
        if (form.Changes != change) {
            // The click was meant for a control that has passed the focus on.
            if (byMouse && widget && !widget->isAncestorOf(form.Focus))
                DropNextClick();
            return false;
        }
    }
    return true;
}

// Qt moves the focus just before it delivers the press, so the very next one is the press to drop.
void FocusTracker::DropNextClick()
{
    FDropClick = true;
    QMetaObject::invokeMethod(
        this, [this] { FDropClick = false; }, Qt::QueuedConnection);
}

bool FocusTracker::eventFilter(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        FByMouse = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        if (!receiver->isWidgetType() || !std::exchange(FDropClick, false))
            return false;
        event->accept();
        return true;
    default:
        return false;
    }
}

} // namespace Kivaro::Platform
