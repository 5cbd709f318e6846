#pragma once

#include <kivaro/grid/TGridColumn.h>

namespace Kivaro {

class TSDBGrid;

/// The columns of a TSDBGrid, the fixed ones included. Adding or deleting one changes the grid's
/// `ColCount`, and the other way round. The texts of the cells stay in their places.
///
/// ```cpp
/// grid->GridColumns()->Add()->SetText("備考");
/// ```
class KIVARO_EXPORT TGridColumns : public Platform::TCollection
{
    Q_OBJECT

public:
    explicit TGridColumns(TSDBGrid* grid);

    TGridColumn* Add() { return static_cast<TGridColumn*>(TCollection::Add()); }
    /// Throws `EListError` for an index outside the columns.
    TGridColumn* Items(int index) const { return static_cast<TGridColumn*>(Item(index)); }
    /// Assigns `value` to the column at `index`.
    void SetItems(int index, const TGridColumn* value) { Items(index)->Assign(value); }

protected:
    std::unique_ptr<Platform::TCollectionItem> CreateItem() const override;
    void Update(Platform::TCollectionItem* item) override;

private:
    TSDBGrid* FSDBGrid;
};

} // namespace Kivaro
