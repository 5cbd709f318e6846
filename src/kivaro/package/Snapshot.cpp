#include <kivaro/package/Snapshot.h>

#include <kivaro/package/HeldMessages.h>
#include <kivaro/package/Properties.h>

#include <algorithm>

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

bool Snapshot::Matches(const QObject& component) const
{
    return std::ranges::all_of(FValues.keys(), [&](int index) { return Matches(component, index); });
}

void Snapshot::Restore(QObject& component) const
{
    HeldMessages ignored;
    for (int round = 0; round < RestoringRounds; ++round) {
        for (const auto& [index, value] : FValues.asKeyValueRange()) {
            if (!Matches(component, index))
                component.metaObject()->property(index).write(&component, value);
        }
    }
}

} // namespace Kivaro::Package
