#include <kivaro/package/TypedFields.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDesignerFormEditorInterface>
#include <QDesignerPropertyEditorInterface>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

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

QWidget* TypedFields::FieldTakingKeys(QObject* receiver) const
{
    // The keys for a field whose list of names is open go to the list, which hands them on.
    const auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget && widget->window()->windowType() == Qt::Popup &&
        InPropertyEditor(QApplication::focusWidget()))
        return QApplication::focusWidget();
    return InPropertyEditor(receiver) ? static_cast<QWidget*>(receiver) : nullptr;
}

void TypedFields::NoteStroke(QWidget* field)
{
    // A key in a list or on a check box chooses a whole value, which is taken at once.
    if (!qobject_cast<QLineEdit*>(field) && !qobject_cast<QAbstractSpinBox*>(field))
        return;
    // What the field writes while it handles the stroke belongs to the stroke. The stroke is over at the
    // next turn of the event loop.
    FKeyReceiver = field;
    QMetaObject::invokeMethod(
        this,
        [this, stroke = ++FStroke] {
            if (stroke == FStroke)
                FKeyReceiver = nullptr;
        },
        Qt::QueuedConnection);
}

bool TypedFields::IsReturn(const QEvent* event)
{
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
    return key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

bool TypedFields::ChoosesCommand(QObject* receiver, const QEvent* event)
{
    const auto* menu = qobject_cast<QMenu*>(receiver);
    if (!menu)
        return false;
    // The release of the click that opened a menu, or one on its border, chooses nothing.
    const QAction* action = nullptr;
    if (event->type() == QEvent::MouseButtonRelease) {
        action = menu->actionAt(static_cast<const QMouseEvent*>(event)->position().toPoint());
    } else if (IsReturn(event)) {
        action = menu->activeAction();
    } else if (event->type() == QEvent::KeyPress) {
        // A command's underlined letter chooses it.
        const int key = static_cast<const QKeyEvent*>(event)->key();
        for (const QAction* candidate : menu->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(candidate->text());
            if (!mnemonic.isEmpty() && mnemonic[0].key() == key)
                action = candidate;
        }
    }
    return action && action->isEnabled() && !action->isSeparator() && !action->menu();
}

void TypedFields::FinishLater()
{
    QMetaObject::invokeMethod(this, &TypedFields::Finished, Qt::QueuedConnection);
}

bool TypedFields::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        // Not back from a popup or another window, which the user did not come for.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* field = qobject_cast<QLineEdit*>(watched);
        if (field && InPropertyEditor(field) && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason)
            Q_EMIT Entered(field);
        break;
    }
    case QEvent::FocusOut: {
        // A popup, such as a list of names to complete from, takes the keys without ending the field. So
        // does the menu bar, until a command is chosen from it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (InPropertyEditor(watched) && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason)
            FinishLater();
        break;
    }
    case QEvent::Shortcut:
        // A command such as saving the form acts on what the components hold, so the field ends first. A
        // key that only opens a menu, such as Alt+F, leaves the field as it is.
        if (const auto* command = qobject_cast<QAction*>(watched); command && !command->menu())
            Q_EMIT Finished();
        break;
    case QEvent::MouseButtonRelease:
        if (ChoosesCommand(watched, event))
            Q_EMIT Finished();
        break;
    case QEvent::KeyPress:
        if (ChoosesCommand(watched, event)) {
            Q_EMIT Finished();
            break;
        }
        [[fallthrough]];
    case QEvent::InputMethod:
        if (QWidget* field = FieldTakingKeys(watched)) {
            NoteStroke(field);
            if (IsReturn(event))
                FinishLater();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace Kivaro::Package

#include "moc_TypedFields.cpp"
