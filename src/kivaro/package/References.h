#pragma once

#include <QMetaProperty>
#include <QStringList>

class QDesignerFormWindowInterface;
class QLineEdit;

/// The references of a component to other objects of its form, as the designer offers and checks them.
namespace Kivaro::Package {

/// The names of the objects of the form that `reference` can name, sorted.
QStringList Candidates(const QDesignerFormWindowInterface& form, const QMetaProperty& reference);

/// Offers the candidates of a reference in a field as the user types.
void OfferCandidates(QLineEdit& field, const QStringList& names);

/// Checks a reference of `object` (a component or an item of its collection) that has just been written.
/// A name that differs only in case is made that of the object found. Returns a message for a name that
/// names nothing of its kind on a form that can hold that kind, and otherwise an empty one.
QString CheckReference(QObject& object, const QWidget& component, const QMetaProperty& property);

} // namespace Kivaro::Package
