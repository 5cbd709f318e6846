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
    /// The controls that name one field, in form order.
    using Controls = QList<QPointer<QWidget>>;

    /// With `useHint`, an edit's tool tip goes before its `FieldName`.
    BoundControls(const QWidget* form, bool useHint);

    /// No two share a number, so that what was found in one can be kept for as long as it is there.
    quint64 Serial() const { return FSerial; }

    /// The first control of the form that names the field, in whatever case; null when none does.
    QWidget* FindBoundControl(const QString& fieldName) const;
    /// The controls that name the field, for `Group`; null when none does. Only an upper-case name finds
    /// any.
    const Controls* Named(const QString& fieldName) const;
    /// Those of `controls` that are still there, in the order of their `HelpContext`.
    static QList<QWidget*> Group(const Controls* controls);

private:
    QHash<QString, Controls> FControls;
    quint64 FSerial;
};

} // namespace Kivaro::Binding
