#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace Kivaro::Binding {

/// The controls of a form by the field that each names: a `TCEdit` in its `FieldName`, any other in its
/// tool tip.
class BoundControls
{
public:
    /// With `useHint`, an edit's tool tip goes before its `FieldName`.
    BoundControls(const QWidget* form, bool useHint);

    /// The first control of the form that names the field, in whatever case; null when none does.
    QWidget* FindBoundControl(const QString& fieldName) const;
    /// The controls that name the field, in the order of their `HelpContext`. Only an upper-case name finds
    /// any.
    QList<QWidget*> Group(const QString& fieldName) const;

private:
    QList<QWidget*> InFormOrder(const QString& key) const;

    QHash<QString, QList<QPointer<QWidget>>> FControls;
};

} // namespace Kivaro::Binding
