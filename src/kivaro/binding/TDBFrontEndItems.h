#pragma once

#include <kivaro/binding/TDBFrontEndItem.h>

namespace Kivaro {

/// The items of a TDBFrontEnd, one for each field that it binds.
class KIVARO_EXPORT TDBFrontEndItems : public Platform::TCollection
{
    Q_OBJECT

public:
    explicit TDBFrontEndItems(TDBFrontEnd* owner);

    TDBFrontEndItem* Add() { return static_cast<TDBFrontEndItem*>(TCollection::Add()); }
    /// Both throw `EListError` for an index outside the collection.
    TDBFrontEndItem* GetItem(int index) const { return static_cast<TDBFrontEndItem*>(Item(index)); }
    void SetItem(int index, const TDBFrontEndItem* value) { GetItem(index)->Assign(value); }

protected:
    std::unique_ptr<Platform::TCollectionItem> CreateItem() const override;
    void Update(Platform::TCollectionItem* item) override;
};

} // namespace Kivaro
