#pragma once

#include <QMetaProperty>
#include <QSet>

namespace Kivaro::Platform {
struct PaletteEntry;
class TCollection;
} // namespace Kivaro::Platform

/// The properties of a component or collection item, and which of them a form has to store.
namespace Kivaro::Package {

inline QString NameOf(const QMetaProperty& property)
{
    return QString::fromLatin1(property.name());
}

/// Whether a property is one of ours and not inherited from Qt.
bool IsOwn(const QMetaProperty& property);

/// Our properties that a form can store, in the order in which it does.
QList<QMetaProperty> StoredProperties(const QMetaObject& type);

/// Whether two values of a property are the same. Pictures cannot be compared, and count as the same.
bool Same(const QVariant& a, const QVariant& b);

/// The collections of a component, each named after the property that stores it.
QList<Platform::TCollection*> CollectionsOf(const QObject& component);

/// Makes the references of `object` and of its collections' items follow a renamed object.
void FollowRename(QObject& object, const QString& oldName, const QString& newName);

/// The indices of the properties that a form must store for `component` to come back as it is: the
/// `edited` ones, and those that loading these would not arrive at. It finds out by loading a copy.
QSet<int> PropertiesToStore(const QWidget& component, const Platform::PaletteEntry& entry, QSet<int> edited);

} // namespace Kivaro::Package
