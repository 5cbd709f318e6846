#include <kivaro/package/TypedFields.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDesignerFormEditorInterface>
#include <QDesignerPropertyEditorInterface>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace Kivaro::Package {

TypedFields::TypedFields(QDesignerFormEditorInterface& core, QObject* parent) : QObject(parent), FCore(core)
{
    qApp->installEventFilter(this);
}

TypedFields::~TypedFields()
{
    qApp->removeEventFilter(this);
}

bool TypedFields::InPropertyEditor(const QObject* object) const
{
    const QWidget* editor = FCore.propertyEditor();
    const auto* widget = qobject_cast<const QWidget*>(object);
    return editor && widget && editor->isAncestorOf(widget);
}

bool TypedFields::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The keys for a field whose list of names is open go to the list, which hands them on.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if ((type == QEvent::KeyPress || type == QEvent::InputMethod) && widget &&
        widget->window()->windowType() == Qt::Popup && InPropertyEditor(QApplication::focusWidget()))
        watched = QApplication::focusWidget();
    if (type != QEvent::KeyPress && type != QEvent::InputMethod && type != QEvent::FocusOut &&
        type != QEvent::FocusIn)
        return false;
    if (!InPropertyEditor(watched))
        return false;
    if (type == QEvent::FocusIn) {
        // Not back from a popup or another window, which the user did not come for.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (auto* field = qobject_cast<QLineEdit*>(watched);
            field && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Q_EMIT Entered(field);
        return false;
    }

    const auto* key = dynamic_cast<const QKeyEvent*>(event);
    const bool ends = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    // A popup, such as a list of names to complete from, takes the keys without ending the field.
    const bool left =
        type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    // A key in a list or on a check box chooses a whole value, which is taken at once.
    const bool typesText = qobject_cast<QLineEdit*>(watched) || qobject_cast<QAbstractSpinBox*>(watched);
    if (type != QEvent::FocusOut && typesText) {
        // What the field writes while it handles the stroke belongs to the stroke. The stroke is over
        // at the next turn of the event loop.
        FKeyReceiver = static_cast<QWidget*>(watched);
        QMetaObject::invokeMethod(
            this,
            [this, stroke = ++FStroke] {
                if (stroke == FStroke)
                    FKeyReceiver = nullptr;
            },
            Qt::QueuedConnection);
    }
    if (ends || left)
        QMetaObject::invokeMethod(this, &TypedFields::Finished, Qt::QueuedConnection);
    return false;
}

} // namespace Kivaro::Package

#include "moc_TypedFields.cpp"
