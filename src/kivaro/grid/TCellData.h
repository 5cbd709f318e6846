#pragma once

#include <kivaro/platform/conversions/Dates.h>
#include <kivaro/platform/conversions/Decimal.h>

namespace Kivaro {

class TSDBGrid;

/// Reads and writes one cell of a TSDBGrid by value.
///
/// ```cpp
/// const qint64 quantity = grid->CellAs("数量", row)->AsInteger();
/// const Platform::Extended price = grid->CellAs("単価", row)->AsFloat();
/// grid->CellAs("金額", row)->SetAsFloat(quantity * price);
/// ```
///
/// A grid has only one of these, which each `Cell` and `CellAs` moves. So read a value into a variable
/// before naming the cell that is to receive it.
///
/// Nothing here throws. Outside the grid a read gives zero or the empty text and a write does nothing,
/// as does a write that the column's type cannot take. The column's limits are not checked.
class KIVARO_EXPORT TCellData
{
public:
    explicit TCellData(TSDBGrid* grid);

    /// -1 when outside the grid.
    int GetCol() const;
    void SetCol(int value);
    int GetRow() const;
    void SetRow(int value);

    /// A number comes without separators, and is written in the column's form. Row 0 reads "Invalid Row".
    QString AsString() const;
    void SetAsString(const QString& value);
    Platform::Currency AsCurrency() const;
    void SetAsCurrency(Platform::Currency value);
    /// Written with at most four decimals.
    Platform::Extended AsFloat() const;
    void SetAsFloat(Platform::Extended value);
    /// Rounded to the nearest; the day number of a date.
    qint64 AsInteger() const;
    void SetAsInteger(qint64 value);
    /// 2 (1900/01/01) for an empty date and outside the grid; -1 for a cell that holds no date.
    /// An era column ignores the setter: write `TSDBGrid::DateToWareki` as a string.
    Platform::TDateTime AsDateTime() const;
    void SetAsDateTime(Platform::TDateTime value);

private:
    bool IsInside() const { return GetCol() >= 0 && GetRow() >= 0; }
    void Write(const Platform::Decimal& value);

    TSDBGrid* FSDBGrid;
    int FCol;
    int FRow;
};

} // namespace Kivaro
