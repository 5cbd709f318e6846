/*
 * Captures the stored properties of a component, keyed by meta-object index, and later compares
 * them or writes them back. The constructor reads every value; DropUnchanged then narrows the map
 * to what an edit altered, so that Restore leaves other properties alone. An index that is not
 * held counts as matching in Matches, but never as held in Holds.
 */
#include <kivaro/package/Snapshot.h>

#include <kivaro/package/HeldMessages.h>
#include <kivaro/package/Properties.h>

namespace Kivaro::Package {

namespace {

/// A setter may refuse a value until a later property has its own: a minimum needs its type and maximum.
constexpr int RestoringRounds = 3;

} // namespace

Snapshot::Snapshot(const QObject& component)
{
    for (const QMetaProperty& property : StoredProperties(*component.metaObject()))
        FValues.insert(property.propertyIndex(), property.read(&component));
}

bool Snapshot::Matches(const QObject& component, int index) const
{
    return !FValues.contains(index) ||
           Same(FValues[index], component.metaObject()->property(index).read(&component));
}

void Snapshot::DropUnchanged(const QObject& component)
{
    // keys() returns a list of its own, so removing from the map does not disturb the loop.
    for (const int index : FValues.keys()) {
        if (Matches(component, index))
            FValues.remove(index);
    }
}

bool Snapshot::Holds(int index, const QVariant& value) const
{
    return FValues.contains(index) && Same(FValues[index], value);
}

void Snapshot::Add(const Snapshot& other)
{
    for (const auto& [index, value] : other.FValues.asKeyValueRange()) {
        if (!FValues.contains(index))
            FValues.insert(index, value);
    }
}

void Snapshot::Restore(QObject& component) const
{
    HeldMessages ignored;
    for (int round = 0; round < RestoringRounds; ++round) {
        for (const auto& [index, value] : FValues.asKeyValueRange()) {
            // Comparing anew in each round retries values that a setter refused or a later write
            // altered, and skips those already back.
            if (!Matches(component, index))
                component.metaObject()->property(index).write(&component, value);
        }
    }
}

} // namespace Kivaro::Package
