#include <kivaro/package/PropertySheet.h>

#include <kivaro/package/Catalog.h>
#include <kivaro/package/HeldMessages.h>
#include <kivaro/package/Properties.h>
#include <kivaro/package/References.h>
#include <kivaro/platform/forms/TCollection.h>

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerIntegrationInterface>
#include <QDesignerPropertyEditorInterface>
#include <QExtensionManager>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace Kivaro::Package {

using namespace Platform;

PropertySheet::PropertySheet(QWidget& component, PaletteEntry entry,
                             QDesignerPropertySheetExtension& standard, QDesignerFormEditorInterface& core,
                             const TypedFields& typing, QObject* parent)
    : QObject(parent),
      FComponent(component),
      FEntry(std::move(entry)),
      FStandard(standard),
      FCore(core),
      FTyping(typing)
{
    connect(&component, &QObject::destroyed, this, [this] { delete this; });
    connect(&typing, &TypedFields::Finished, this, &PropertySheet::WriteTyped);
    connect(&typing, &TypedFields::Entered, this, &PropertySheet::OfferReferences);
    if (!core.integration())
        return;
    connect(
        core.integration(), &QDesignerIntegrationInterface::objectNameChanged, this,
        [this](QDesignerFormWindowInterface* form, QObject*, const QString& name, const QString& oldName) {
            if (form->isAncestorOf(&FComponent))
                FollowRename(FComponent, oldName, name);
        });
}

bool PropertySheet::isVisible(int index) const
{
    const QString name = propertyName(index);
    const bool hasOwnEditor = FComponent.findChild<TCollection*>(name, Qt::FindDirectChildrenOnly);
    return FStandard.isVisible(index) && !hasOwnEditor && !Replaces(*FEntry.Class, name);
}

bool PropertySheet::isChanged(int index) const
{
    if (FStandard.isChanged(index))
        return true;
    if (!IsOwn(MetaProperty(index)))
        return false;

    // A component also changes without the sheet: a panel takes the colour of its edit.
    if (!FStorage || !FStorage->Values.Matches(FComponent, index) ||
        FStorage->InheritedPalette != InheritedPalette()) {
        QSet<int> edited;
        for (int i = 0; i < FEntry.Class->propertyCount(); ++i) {
            if (FStandard.isChanged(i))
                edited.insert(i);
        }
        FStorage = {PropertiesToStore(FComponent, FEntry, edited), Snapshot(FComponent), InheritedPalette()};
    }
    return FStorage->Indices.contains(index);
}

void PropertySheet::setChanged(int index, bool changed)
{
    FStandard.setChanged(index, changed);
    FStorage.reset();
}

QVariant PropertySheet::property(int index) const
{
    return FTyped && FTyped->Index == index ? FTyped->Value : FStandard.property(index);
}

void PropertySheet::setProperty(int index, const QVariant& value)
{
    if (FTyping.IsTyping() && IsOwn(MetaProperty(index)) && IsOnForm()) {
        FTyped = {index, value};
        return;
    }
    WriteTyped();
    Write(index, value);
}

void PropertySheet::WriteTyped()
{
    if (const std::optional<Typed> typed = std::exchange(FTyped, std::nullopt))
        Write(typed->Index, typed->Value);
}

void PropertySheet::Write(int index, const QVariant& value)
{
    Change(index, [&] {
        // The standard sheet would make a plain list translatable.
        if (value.typeId() == QMetaType::QStringList && IsOwn(MetaProperty(index)))
            MetaProperty(index).write(&FComponent, value);
        else
            FStandard.setProperty(index, value);
    });
}

bool PropertySheet::reset(int index)
{
    WriteTyped();
    bool done = false;
    Change(index, [&] { done = FStandard.reset(index); });
    return done;
}

qint64 PropertySheet::InheritedPalette() const
{
    return FComponent.parentWidget() ? FComponent.parentWidget()->palette().cacheKey() : 0;
}

/// False while the designer is still loading or pasting the component.
bool PropertySheet::IsOnForm() const
{
    const auto* form = QDesignerFormWindowInterface::findFormWindow(&FComponent);
    return form && form->isManaged(&FComponent);
}

void PropertySheet::Change(int index, const std::function<void()>& write)
{
    FStorage.reset();
    if (!IsOwn(MetaProperty(index)) || !IsOnForm()) {
        Guarded(write);
        return;
    }

    const Snapshot previous(FComponent);
    HeldMessages messages;
    Guarded(write);
    // Only what the user gives: a form that is being opened may name an object further down.
    const QDesignerPropertyEditorInterface* editor = FCore.propertyEditor();
    if (editor && editor->object() == &FComponent) {
        if (const QString complaint = CheckReference(FComponent, FComponent, MetaProperty(index));
            !complaint.isEmpty())
            ShowMessage(complaint);
    }
    messages.ShowLater(this);
    Record(index, previous);
    // Later, because the designer has yet to mark the property and to show the value that it asked for.
    QMetaObject::invokeMethod(this, &PropertySheet::UpdatePropertyEditor, Qt::QueuedConnection);
}

/// The designer makes one edit of successive writes of one property, which it undoes by writing the value
/// from before the first and redoes by writing the last. Each write runs the setter on what the one before
/// made, as in a program: a `MaxValue` of 999 and then 99999 leaves the `DisplayWidth` of 3 that the first
/// gave. Undo brings back all that the edit changed, and redo all that it made.
void PropertySheet::Record(int index, Snapshot before)
{
    const QVariant value = MetaProperty(index).read(&FComponent);
    if (!FEdits.isEmpty() && FEdits.last().Index == index && FEdits.last().Before.Holds(index, value)) {
        before.Restore(FComponent);
        Edit undone = FEdits.takeLast();
        undone.After = before;
        undone.Before.Restore(FComponent);
        FUndone.append(undone);
        return;
    }
    if (!FUndone.isEmpty() && FUndone.last().Index == index && FUndone.last().After.Holds(index, value)) {
        FUndone.last().After.Restore(FComponent);
        FEdits.append(FUndone.takeLast());
        return;
    }
    FUndone.clear();
    before.DropUnchanged(FComponent);
    if (!FEdits.isEmpty() && FEdits.last().Index == index)
        FEdits.last().Before.Add(before);
    else if (!before.IsEmpty())
        FEdits.append({index, before, {}});
}

void PropertySheet::OfferReferences(QLineEdit* field)
{
    const QDesignerPropertyEditorInterface* editor = FCore.propertyEditor();
    if (!editor || editor->object() != &FComponent || field->completer())
        return;
    const int index = indexOf(editor->currentPropertyName());
    if (index < 0 || !IsOwn(MetaProperty(index)) || !IsReference(MetaProperty(index)))
        return;
    if (const auto* form = QDesignerFormWindowInterface::findFormWindow(&FComponent))
        OfferCandidates(*field, Candidates(*form, MetaProperty(index)));
}

void PropertySheet::UpdatePropertyEditor()
{
    QDesignerPropertyEditorInterface* editor = FCore.propertyEditor();
    if (!editor || editor->object() != &FComponent)
        return;
    for (int i = 0; i < FEntry.Class->propertyCount(); ++i) {
        if (IsOwn(MetaProperty(i)) && isVisible(i))
            editor->setPropertyValue(propertyName(i), property(i), isChanged(i));
    }
}

PropertySheetFactory::PropertySheetFactory(QDesignerFormEditorInterface& core)
    : QExtensionFactory(core.extensionManager()), FCore(core), FTyping(new TypedFields(core, this))
{
}

QObject* PropertySheetFactory::createExtension(QObject* object, const QString& /*iid*/, QObject* parent) const
{
    const QList<PaletteEntry> entries = RegisteredComponents();
    const auto entry = std::ranges::find(entries, object->metaObject(), &PaletteEntry::Class);
    if (FStandingAside || entry == entries.end())
        return nullptr;

    // Asked again while this factory stands aside, the manager answers with the standard sheet.
    const QScopedValueRollback aside(FStandingAside, true);
    auto* standard = qt_extension<QDesignerPropertySheetExtension*>(extensionManager(), object);
    return new PropertySheet(*static_cast<QWidget*>(object), *entry, *standard, FCore, *FTyping, parent);
}

} // namespace Kivaro::Package

#include "moc_PropertySheet.cpp"
