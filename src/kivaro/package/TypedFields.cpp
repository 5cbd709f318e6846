#include <kivaro/package/TypedFields.h>

#include <QApplication>
#include <QDesignerFormEditorInterface>
#include <QDesignerPropertyEditorInterface>
#include <QFocusEvent>
#include <QKeyEvent>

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
    if (type != QEvent::KeyPress && type != QEvent::InputMethod && type != QEvent::FocusOut)
        return false;
    if (!InPropertyEditor(watched))
        return false;

    const auto* key = dynamic_cast<const QKeyEvent*>(event);
    const bool ends = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    // A popup, such as a list of names to complete from, takes the keys without ending the field.
    const bool left =
        type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (type != QEvent::FocusOut) {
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
