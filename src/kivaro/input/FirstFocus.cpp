#include <kivaro/input/FirstFocus.h>

#include <kivaro/input/ChainedControl.h>
#include <kivaro/input/TSComboBox.h>
#include <kivaro/platform/forms/Form.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace Kivaro {

namespace {

QWidget* DeepestFocusProxy(QWidget* widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

/// Whether Qt will find a first focus itself: a widget it focused before, or one that takes Tab.
bool QtFindsFocus(QWidget& window)
{
    if (const QWidget* before = window.focusWidget(); before && before->isVisible())
        return true;
    for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window;
         widget = widget->nextInFocusChain()) {
        const bool takesTab = (DeepestFocusProxy(widget)->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (takesTab && widget->isVisibleTo(&window) && widget->isEnabled())
            return true;
    }
    return false;
}

bool IsReadOnly(const QWidget& widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->isReadOnly();
    if (const auto* combo = qobject_cast<const TSComboBox*>(&widget))
        return combo->ReadOnly();
    return false;
}

/// The first chained control of `window`, in the order of Tab, that is showing and can be typed in. A form
/// in the designer keeps its focus where the designer puts it.
QWidget* FirstField(QWidget& window)
{
    for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window;
         widget = widget->nextInFocusChain()) {
        if (ChainedControl::Of(widget) && widget->window() == &window &&
            widget->focusPolicy() != Qt::NoFocus && IsControlShowing(widget, false) && widget->isEnabled() &&
            !IsReadOnly(*widget))
            return Platform::IsDesigning(widget) ? nullptr : widget;
    }
    return nullptr;
}

class FirstFocusKeeper : public QObject
{
public:
    FirstFocusKeeper() : QObject(qApp) { qApp->installEventFilter(this); }

protected:
    /// Qt chooses the first focus right after this event, and takes the window's focus widget if it has one.
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate || !receiver->isWidgetType())
            return false;
        auto& window = static_cast<QWidget&>(*receiver);
        if (!window.isWindow() || QtFindsFocus(window))
            return false;
        if (QWidget* field = FirstField(window))
            field->setFocus(Qt::ActiveWindowFocusReason);
        return false;
    }
};

} // namespace

void KeepFirstFocusInChains()
{
    static QPointer<FirstFocusKeeper> keeper;
    if (!keeper)
        keeper = new FirstFocusKeeper;
}

} // namespace Kivaro
