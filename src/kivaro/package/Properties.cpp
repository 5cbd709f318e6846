/*
 * Selects the properties that belong to this library and works out which of them a form has to
 * store. PropertiesToStore does so by trial: it loads a copy through LostInLoading, compares, and
 * repeats with what was missing.
 */
#include <kivaro/package/Properties.h>

#include <kivaro/package/Catalog.h>
#include <kivaro/package/HeldMessages.h>
#include <kivaro/platform/forms/Palette.h>
#include <kivaro/platform/forms/TCollection.h>

namespace Kivaro::Package {

using namespace Platform;

namespace {

/// The properties in which a copy that is loaded from the `stored` ones differs from `component`.
QSet<int> LostInLoading(const QWidget& component, const PaletteEntry& entry, const QSet<int>& stored)
{
    // The copy inherits what the component does, so that an inherited colour is not taken for its own.
    QWidget surroundings;
    if (const QWidget* parent = component.parentWidget()) {
        surroundings.setPalette(parent->palette());
        surroundings.setFont(parent->font());
    }
    // The copy is a child of the local widget and is deleted with it.
    QWidget* copy = entry.Create(&surroundings);
    for (int i = 0; i < entry.Class->propertyCount(); ++i) {
        const QMetaProperty property = entry.Class->property(i);
        // Writes in index order, since one setter may change what another has set. If writing A
        // makes B 5 in the copy while the component has B at 3, B counts as lost.
        if (stored.contains(i) && property.isStored())
            property.write(copy, property.read(&component));
    }

    QSet<int> lost;
    for (const QMetaProperty& property : StoredProperties(*entry.Class)) {
        if (!Same(property.read(copy), property.read(&component)))
            lost.insert(property.propertyIndex());
    }
    return lost;
}

} // namespace

bool IsOwn(const QMetaProperty& property)
{
    // The class that declares the property decides, not the one that inherits it. An invalid
    // property has no such class, so validity is tested first.
    return property.isValid() &&
           QByteArrayView(property.enclosingMetaObject()->className()).startsWith("Kivaro::");
}

QList<QMetaProperty> StoredProperties(const QMetaObject& type)
{
    QList<QMetaProperty> properties;
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        // The lookup by name finds the most derived declaration. If a base declares a name at
        // index 60 and a subclass again at 75, only 75 is kept.
        const bool redeclared = type.indexOfProperty(property.name()) != i;
        if (IsOwn(property) && property.isStored() && property.isWritable() && !redeclared)
            properties.append(property);
    }
    return properties;
}

bool Same(const QVariant& a, const QVariant& b)
{
    // Without the second test each picture would seem lost in loading.
    return a == b || a.typeId() == QMetaType::QPixmap;
}

QList<TCollection*> CollectionsOf(const QObject& component)
{
    return component.findChildren<TCollection*>(Qt::FindDirectChildrenOnly);
}

void FollowRename(QObject& object, const QString& oldName, const QString& newName)
{
    for (const QMetaProperty& property : StoredProperties(*object.metaObject())) {
        // Compares whole names, so renaming Table1 leaves Table10 alone.
        if (IsReference(property) && property.read(&object) == oldName)
            property.write(&object, newName);
    }
    for (const TCollection* collection : CollectionsOf(object)) {
        // Items go through the same function, which also reaches collections of their own.
        for (int i = 0; i < collection->Count(); ++i)
            FollowRename(*collection->Item(i), oldName, newName);
    }
}

QSet<int> PropertiesToStore(const QWidget& component, const PaletteEntry& entry, QSet<int> edited)
{
    HeldMessages ignored;
    // A property that is added may disturb others in its turn.
    for (qsizetype known = -1; known != edited.size();) {
        known = edited.size();
        edited.unite(LostInLoading(component, entry, edited));
    }
    return edited;
}

} // namespace Kivaro::Package
