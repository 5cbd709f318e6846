#include <kivaro/grid/TGridColumns.h>

#include <kivaro/grid/TSDBGrid.h>

namespace Kivaro {

TGridColumns::TGridColumns(TSDBGrid* grid) : TCollection(grid, "GridColumns"), FSDBGrid(grid) {}

std::unique_ptr<Platform::TCollectionItem> TGridColumns::CreateItem() const
{
    return std::make_unique<TGridColumn>();
}

// One column's width bears on that of the automatic column, so each change updates them all.
void TGridColumns::Update(Platform::TCollectionItem* /*item*/)
{
    if (FSDBGrid)
        FSDBGrid->UpdateColumns();
}

} // namespace Kivaro

#include "moc_TGridColumns.cpp"
