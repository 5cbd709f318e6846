#include <kivaro/package/CollectionMenu.h>

#include <kivaro/package/CollectionEditor.h>
#include <kivaro/package/Properties.h>
#include <kivaro/package/Snapshot.h>
#include <kivaro/platform/controls/TCustomTreeView.h>
#include <kivaro/platform/forms/TCollection.h>

#include <QAction>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QExtensionManager>

namespace Kivaro::Package {

using namespace Platform;

namespace {

/// The editor works on the component itself, so that the form shows each step. When it closes, the steps
/// are taken back and, unless it was cancelled, made again as one command that can be undone.
void Edit(TCollection& collection)
{
    QWidget* component = collection.GetOwner();
    auto* form = QDesignerFormWindowInterface::findFormWindow(component);
    auto* editor = new CollectionEditor(collection, *form);
    editor->setAttribute(Qt::WA_DeleteOnClose);

    const auto finish = [=, &collection, before = Snapshot(*component)](int result) {
        const QStringList items = collection.Stored();
        before.Restore(*component);
        if (result != QDialog::Accepted || items == collection.Stored())
            return;
        // Without the bracket, this edit would merge with the one before.
        form->beginCommand(editor->windowTitle());
        form->cursor()->setWidgetProperty(component, collection.objectName(), items);
        form->endCommand();
    };
    QObject::connect(editor, &QDialog::finished, &collection, finish);
    editor->show();
}

/// The designer offers its item editor for every tree widget, but the folder tree makes its own nodes.
void WithdrawItemEditor(QObject* tree, const QExtensionManager& manager)
{
    QObject* extension = manager.extension(tree, "QDesignerInternalTaskMenuExtension");
    if (const auto* menu = qobject_cast<QDesignerTaskMenuExtension*>(extension)) {
        menu->preferredEditAction()->setEnabled(false);
        menu->preferredEditAction()->setVisible(false);
    }
}

} // namespace

CollectionMenu::CollectionMenu(const QObject& component, QObject* parent) : QObject(parent)
{
    connect(&component, &QObject::destroyed, this, &QObject::deleteLater);
    for (TCollection* collection : CollectionsOf(component)) {
        FActions.append(new QAction(tr("Edit %1...").arg(collection->objectName()), this));
        connect(FActions.last(), &QAction::triggered, collection, [collection] { Edit(*collection); });
    }
}

QObject* CollectionMenuFactory::createExtension(QObject* object, const QString& /*iid*/,
                                                QObject* parent) const
{
    if (qobject_cast<TCustomTreeView*>(object))
        WithdrawItemEditor(object, *extensionManager());
    return CollectionsOf(*object).isEmpty() ? nullptr : new CollectionMenu(*object, parent);
}

} // namespace Kivaro::Package

#include "moc_CollectionMenu.cpp"
