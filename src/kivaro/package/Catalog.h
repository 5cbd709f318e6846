#pragma once

#include <QMetaProperty>
#include <QSize>
#include <QStringList>

/// \file
/// What the designer has to know about the components beyond what their meta-objects say.
namespace Kivaro::Package {

/// How a component starts out when it is dropped on a form.
struct Traits {
    QString ObjectName;
    QSize Size;
    /// For a component that would show nothing without one.
    QString Caption = {};
};

/// The class name without its namespaces.
QString ShortNameOf(const QMetaObject& type);

Traits TraitsOf(const QMetaObject& type);

/// Whether a string or string list of `type` is read by people, and so is offered for translation.
bool IsText(const QMetaObject& type, const QMetaProperty& property);

/// Whether a property holds the name of another object of the form.
bool IsReference(const QMetaProperty& property);
/// The class of the objects that a reference names, or null for a property that is no reference.
const QMetaObject* ReferredKind(const QMetaProperty& property);

/// Whether a property of `type` takes the place of the inherited Qt property of this name.
bool Replaces(const QMetaObject& type, const QString& qtProperty);

} // namespace Kivaro::Package
