#pragma once

#include <QMap>
#include <QVariant>

namespace Kivaro::Package {

/// The values of a component's own properties at one moment.
class Snapshot
{
public:
    Snapshot() = default;
    explicit Snapshot(const QObject& component);

    /// Whether the property of this index is as it was. One that a snapshot does not hold always is.
    bool Matches(const QObject& component, int index) const;
    /// Forgets the properties that are as they were, leaving those that have changed since.
    void DropUnchanged(const QObject& component);
    bool IsEmpty() const { return FValues.isEmpty(); }
    /// Whether the snapshot holds this value for the property of this index.
    bool Holds(int index, const QVariant& value) const;
    /// Takes the values of another snapshot for the properties that this one does not hold.
    void Add(const Snapshot& other);
    /// Brings the values back.
    void Restore(QObject& component) const;

private:
    QMap<int, QVariant> FValues;
};

} // namespace Kivaro::Package
