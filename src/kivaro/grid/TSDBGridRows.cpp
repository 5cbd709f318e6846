// The operations on whole rows.

#include <kivaro/grid/TSDBGrid.h>

#include <QScopedValueRollback>

namespace Kivaro {

// Does not touch what SetCancel remembers, so a caller that empties the current row has to refresh
// that afterwards.
void TSDBGrid::EmptyRow(int row, int firstCol)
{
    for (int col = firstCol; col < ColCount(); ++col)
        SetCells(col, row, {});
}

void TSDBGrid::AppendLine()
{
    // Stays in force until the method returns, and so covers SelectCurrentCell too.
    const QScopedValueRollback inhibit(FInhibitSelectCell, true);
    // The row must exist before it can become current: with 5 rows the count becomes 6, then row 5
    // is selected.
    SetRowCount(RowCount() + 1);
    SetRow(RowCount() - 1);
    EmptyRow(Row());
    UpdateLine();
    SelectCurrentCell();
}

void TSDBGrid::InsertLine(int row)
{
    row = RowOrCurrent(row);
    if (!IsDataRow(row))
        return;
    const QScopedValueRollback inhibit(FInhibitSelectCell, true);
    if (row == Row())
        GetCancel();
    RestoreSeparators();
    InsertRow(row);
    for (int col = FixedCols(); col < ColCount(); ++col)
        FormatCell(col, Row());
    SelectCurrentCell();
}

void TSDBGrid::DeleteLine(int row)
{
    row = RowOrCurrent(row);
    if (!IsDataRow(row))
        return;
    const QScopedValueRollback inhibit(FInhibitSelectCell, true);
    // The last row has its own path because the grid keeps at least one data row.
    if (row == RowCount() - 1) {
        DeleteLastLine();
    } else {
        GetCancel();
        DeleteRow(row);
        SelectCurrentCell();
    }
}

void TSDBGrid::DeleteLastLine()
{
    const int last = RowCount() - 1;
    EmptyRow(last);
    // With one fixed row and RowCount() 2, `last` is 1 and the row is only emptied. With 4 rows,
    // the current row is first limited to 2, then the count drops to 3, so the current row never
    // lies past the end.
    if (last > FixedRows()) {
        SetRow(std::min(Row(), last - 1));
        SetRowCount(last);
    }
    UpdateLine();
    SetCancel(Col(), Row());
}

void TSDBGrid::ClearLine(int row)
{
    row = RowOrCurrent(row);
    if (!IsDataRow(row))
        return;
    EmptyRow(row);
    if (row == Row())
        SetCancel(Col(), Row());
    UpdateLine();
}

void TSDBGrid::Clear(int rc, bool clearFixedCols)
{
    const QScopedValueRollback inhibit(FInhibitSelectCell, true);
    const QScopedValueRollback waived(FNeedWaived, true);
    // Moves to a row that survives before the count can shrink. An `rc` of 0 or less still leaves
    // one data row.
    SetRow(FixedRows());
    SetRowCount(FixedRows() + std::max(rc, 1));
    for (int row = FixedRows(); row < RowCount(); ++row)
        EmptyRow(row, clearFixedCols ? 0 : FixedCols());
    if (clearFixedCols)
        UpdateLine();

    // There is nowhere to skip to from a column without `Stay`.
    const QScopedValueRollback direction(FDirection, crGoodCol);
    SelectCurrentCell();
}

void TSDBGrid::ClearAfterColumn(int col, int row)
{
    for (int cleared = std::max(col, 0); cleared < FGridColumns->Count(); ++cleared)
        Cell(cleared, row)->SetAsString({});
}

void TSDBGrid::ClearAfterColumn(const QString& field, int row)
{
    // The check matters: passed on, the -1 of an unknown field would be raised to 0 and clear the
    // whole row.
    if (const int col = GetFieldIndex(field); col >= 0)
        ClearAfterColumn(col, row);
}

void TSDBGrid::RowMoved(int from, int to)
{
    // Before the application hears of it, as the remembered cell may now be another row's.
    SetCancel(Col(), Row());
    UpdateLine();
    TStringGrid::RowMoved(from, to);
}

void TSDBGrid::UpdateCells()
{
    // Visibility is tested again before each row, so formatting stops once the grid is hidden;
    // SetCancel still runs and picks up a current cell that was reformatted.
    for (int row = FixedRows(); isVisible() && row < RowCount(); ++row) {
        for (int col = FixedCols(); col < ColCount(); ++col)
            FormatCell(col, row);
    }
    SetCancel(Col(), Row());
}

void TSDBGrid::BeginUpdate()
{
    // A switch, not a counter: after two calls, a single EndUpdate turns painting on again.
    setUpdatesEnabled(false);
}

void TSDBGrid::EndUpdate()
{
    setUpdatesEnabled(true);
    Repaint();
}

} // namespace Kivaro
