#include <kivaro/platform/grid/CellStore.h>

#include <algorithm>

namespace Kivaro::Platform {

QString CellStore::Text(int col, int row) const
{
    if (row >= std::ssize(FRows) || col >= std::ssize(FRows[row]) || FRows[row][col].empty())
        return {};
    return QString::fromStdString(FRows[row][col]);
}

bool CellStore::SetText(int col, int row, const QString& text)
{
    if (Text(col, row) == text)
        return false;
    ReachRow(row);
    Row& cells = FRows[row];
    if (col >= std::ssize(cells)) {
        // Rows tend to be filled alike, which saves growing each of them cell by cell.
        if (row > 0)
            cells.reserve(FRows[row - 1].size());
        cells.resize(col + 1);
    }
    cells[col] = text.toStdString();
    return true;
}

void CellStore::DropColumnsFrom(int col)
{
    for (Row& cells : FRows) {
        if (std::ssize(cells) > col)
            cells.resize(col);
    }
}

void CellStore::DropRowsFrom(int row)
{
    if (std::ssize(FRows) > row)
        FRows.resize(row);
}

void CellStore::InsertRow(int row)
{
    if (row < std::ssize(FRows))
        FRows.emplace(FRows.begin() + row);
}

void CellStore::DeleteRow(int row)
{
    if (row < std::ssize(FRows))
        FRows.erase(FRows.begin() + row);
}

void CellStore::MoveRow(int from, int to)
{
    ReachRow(std::max(from, to));
    Row moved = std::move(FRows[from]);
    FRows.erase(FRows.begin() + from);
    FRows.insert(FRows.begin() + to, std::move(moved));
}

void CellStore::ReachRow(int row)
{
    if (row >= std::ssize(FRows))
        FRows.resize(row + 1);
}

} // namespace Kivaro::Platform
