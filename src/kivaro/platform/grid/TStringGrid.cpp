// The size, the texts, the cursor and the scrolling of the string grid.

#include <kivaro/platform/grid/TStringGrid.h>

#include <kivaro/platform/Services.h>

#include <QLocale>
#include <QScopeGuard>
#include <QScrollBar>

#include <limits>

namespace Kivaro::Platform {

namespace {

/// The pixels that the visible ones among `first` to `last` cover.
std::pair<int, int> RangeOf(const GridAxis& axis, int first, int last)
{
    // Only spans in view count: with 1 fixed and `First` at 10, a request for 5 to 12 starts where
    // 10 does. If none is in view the result is 0 and 0, which `BoxRect` takes as empty.
    std::optional<int> start;
    int end = 0;
    for (const GridAxis::Span& span : axis.VisibleSpans()) {
        if (span.Index >= first && span.Index <= last) {
            start = start.value_or(span.Start);
            end = span.End;
        }
    }
    return {start.value_or(0), end};
}

/// Each column carries its settings in the grid above this one, some hundreds of bytes: more columns than
/// this would take the memory of the whole program and more than a clerk can work through.
constexpr int MostColumns = 100'000;

/// The most that fit into the scroll range, a pixel position that an int holds, at their default size.
int MostOf(const GridAxis& axis)
{
    // Rows of 24 pixels with a line of 1 give 2147483647 / 25, which is 85899345 rows.
    return std::numeric_limits<int>::max() / (axis.DefaultSize + axis.LineWidth);
}

QString TooManyMessage(const QString& what, int most)
{
    return QStringLiteral("%1は %2 までです")
        .arg(what, QLocale(QLocale::Japanese, QLocale::Japan).toString(most));
}

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : Hosted(parent)
{
    UseSignalsOf(this);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before painting, so `paintEvent` has to cover all of the
    // area it is given.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void TStringGrid::SetColCount(int value)
{
    SetSize(value, RowCount());
}

void TStringGrid::SetRowCount(int value)
{
    SetSize(ColCount(), value);
}

void TStringGrid::SetSize(int colCount, int rowCount)
{
    // Both limits are checked before anything is stored, so a refused size leaves both counts as
    // they were.
    const int mostColumns = std::min(MostColumns, MostOf(FCols));
    if (colCount > mostColumns) {
        ShowMessage(TooManyMessage(QStringLiteral("列数"), mostColumns));
        return;
    }
    if (rowCount > MostOf(FRows)) {
        ShowMessage(TooManyMessage(QStringLiteral("行数"), MostOf(FRows)));
        return;
    }
    const int oldColCount = ColCount();
    const int oldRowCount = RowCount();
    FCols.SetCount(colCount);
    FRows.SetCount(rowCount);
    // The counts are read back because the axes raise a value below 1 to 1.
    if (ColCount() == oldColCount && RowCount() == oldRowCount)
        return;

    if (ColCount() < oldColCount)
        FCells.DropColumnsFrom(ColCount());
    FCells.DropRowsFrom(RowCount());
    // If only the rows differ, texts change from the first row added or dropped: both 10 to 7 and
    // 7 to 10 report row 7. Other columns touch each row, hence 0.
    CellsChanged(AllColumns, ColCount() != oldColCount ? 0 : std::min(RowCount(), oldRowCount));
    // This clamps the cursor to the new counts, so it has to come before the subclass hears of
    // them.
    Rearrange();
    SizeChanged(oldColCount, oldRowCount);
}

void TStringGrid::SetFixedCols(int value)
{
    SetFixed(FCols, value);
}

void TStringGrid::SetFixedRows(int value)
{
    SetFixed(FRows, value);
}

void TStringGrid::SetFixed(GridAxis& axis, int value)
{
    // The old count is also the index of the first data column or row. Going from 1 fixed column
    // to none therefore takes a cursor in column 1 to column 0.
    const int old = axis.Fixed();
    axis.SetFixed(value);
    if (axis.Fixed() == old)
        return;
    // `First` clamps this to the new fixed count, so the grid scrolls back to its beginning.
    axis.SetFirst(0);
    // A cursor in the first data column or row keeps to it.
    if (&axis == &FCols && Col() == old)
        PlaceCursor(FixedCols(), Row());
    else if (&axis == &FRows && Row() == old)
        PlaceCursor(Col(), FixedRows());
    Rearrange();
    LayoutChanged();
}

void TStringGrid::SetColWidths(int col, int value)
{
    if (!FCols.Contains(col) || value == ColWidths(col))
        return;
    FCols.SetSize(col, value);
    Rearrange();
    ColWidthsChanged();
}

void TStringGrid::SetRowHeights(int row, int value)
{
    if (!FRows.Contains(row))
        return;
    FRows.SetSize(row, value);
    Rearrange();
}

void TStringGrid::SetDefaultRowHeight(int value)
{
    // `GridAxis::MayShow` divides by the default size, so it must stay above 0.
    if (StoreIfChanged(FRows.DefaultSize, std::max(value, 1)))
        Rearrange();
}

void TStringGrid::SetGridLineWidth(int value)
{
    if (!StoreIfChanged(FGridLineWidth, ClampToCanvas(std::max(value, 0))))
        return;
    Rearrange();
    LayoutChanged();
}

void TStringGrid::SetOptions(TGridOptions value)
{
    if (!StoreIfChanged(FOptions, value))
        return;
    horizontalScrollBar()->setTracking(Has(goThumbTracking));
    verticalScrollBar()->setTracking(Has(goThumbTracking));
    UpdateInputMethod();
    // A block selected under the old options may not be allowed under the new ones, so only the
    // cursor's cell stays selected.
    FAnchor = FCursor;
    Rearrange();
    UpdateEditor();
    LayoutChanged();
}

QString TStringGrid::Cells(int col, int row) const
{
    if (!FCols.Contains(col) || !FRows.Contains(row))
        return {};
    QString derived;
    return DerivedText(col, row, &derived) ? derived : FCells.Text(col, row);
}

void TStringGrid::SetCells(int col, int row, const QString& text)
{
    if (!FCols.Contains(col) || !FRows.Contains(row))
        return;
    // Over a derived text the store may already hold this one, and the write is still a change.
    if (QString derived; DerivedText(col, row, &derived)) {
        if (derived == text)
            return;
        FCells.SetText(col, row, text);
    } else if (!FCells.SetText(col, row, text)) {
        return;
    }
    CellsChanged(col, row);
    // Writing what the editor already holds does not reload it, which leaves its caret and
    // selection alone.
    if (FEditor && FCursor == TGridCoord{col, row} && FEditor->text() != text)
        LoadEditor(FEditor->WholeTextSelected());
    // The test may say yes for a row just out of view, which costs no more than a repaint. Filling
    // rows far below the window repaints nothing.
    if (FRows.MayShow(row))
        Invalidate();
}

void TStringGrid::InsertRow(int row)
{
    FCells.InsertRow(row);
    CellsChanged(AllColumns, row);
    // The cursor keeps its index while the texts move beneath it, so the editor has to read its
    // cell again.
    LoadEditor(true);
    SetRowCount(RowCount() + 1);
}

void TStringGrid::DeleteRow(int row)
{
    FCells.DeleteRow(row);
    CellsChanged(AllColumns, row);
    LoadEditor(true);
    // The count never falls below 1, so deleting the only row just empties it. A cursor left
    // beyond the end is clamped by `Rearrange`, which also reloads the editor.
    SetRowCount(RowCount() - 1);
}

/// The cursor stays with the texts of its row.
void TStringGrid::MoveRow(int from, int to)
{
    FCells.MoveRow(from, to);
    CellsChanged(AllColumns, std::min(from, to));

    // Moving row 2 to 5 takes a cursor in 2 to 5 and one in 4 to 3; moving 5 to 2 takes one in 3
    // to 4.
    int row = Row();
    if (row == from)
        row = to;
    else if (row >= std::min(from, to) && row <= std::max(from, to))
        row += from < to ? -1 : 1;
    PlaceCursor(Col(), row);
    RowMoved(from, to);
}

void TStringGrid::RowMoved(int from, int to)
{
    Q_EMIT OnRowMoved(this, from, to);
}

void TStringGrid::SetCol(int value)
{
    if (value != Col())
        MoveColRow(value, Row());
}

void TStringGrid::SetRow(int value)
{
    if (value != Row())
        MoveColRow(Col(), value);
}

QRect TStringGrid::Selection() const
{
    // `span` accepts the corners in any order and includes both: an anchor at (5, 7) and a cursor
    // at (2, 3) give columns 2 to 5 and rows 3 to 7.
    QRect cells = QRect::span({FAnchor.X, FAnchor.Y}, {FCursor.X, FCursor.Y});
    if (Has(goRowSelect)) {
        cells.setLeft(FixedCols());
        cells.setRight(ColCount() - 1);
    }
    return cells;
}

bool TStringGrid::MoveColRow(int col, int row, bool moveAnchor, bool show)
{
    // A fixed cell or one outside the grid is refused here, so `SelectCell` is asked about data
    // cells only.
    if (!IsDataCell(col, row))
        return false;
    // `SelectCell` may close the editor, whatever its answer.
    const auto reopen = qScopeGuard([this] { UpdateEditor(); });
    if (!SelectCell(col, row))
        return false;
    PlaceCursor(col, row, moveAnchor);
    if (show)
        ScrollToCursor();
    return true;
}

void TStringGrid::PlaceCursor(int col, int row, bool moveAnchor)
{
    // The clamping lets `Rearrange` pass the present cursor after the counts have shrunk or the
    // fixed cells have grown.
    const bool moved = StoreIfChanged(FCursor, {FCols.Clamp(col), FRows.Clamp(row)});
    FAnchor = moveAnchor ? FCursor : TGridCoord{FCols.Clamp(FAnchor.X), FRows.Clamp(FAnchor.Y)};
    if (moved)
        LoadEditor(true);
    // The cell may have moved or changed its size even when the cursor stands still.
    PlaceEditor();
    Invalidate();
}

void TStringGrid::SetLeftCol(int value)
{
    // The bar counts from the first data column. Its new value comes back through
    // `scrollContentsBy`, which sets `First`, and its range keeps the grid from scrolling past the
    // last column.
    horizontalScrollBar()->setValue(FCols.Clamp(value) - FixedCols());
}

void TStringGrid::SetTopRow(int value)
{
    verticalScrollBar()->setValue(FRows.Clamp(value) - FixedRows());
}

void TStringGrid::ScrollToCursor()
{
    // With whole rows selected the cursor's column does not matter, so the horizontal position is
    // left to the user.
    if (!Has(goRowSelect))
        SetLeftCol(FCols.FirstShowing(Col()));
    SetTopRow(FRows.FirstShowing(Row()));
}

TRect TStringGrid::BoxRect(int left, int top, int right, int bottom) const
{
    const auto [x1, x2] = RangeOf(FCols, left, right);
    const auto [y1, y2] = RangeOf(FRows, top, bottom);
    const TRect box{x1, y1, x2, y2};
    return box.IsEmpty() ? TRect() : box;
}

TGridCoord TStringGrid::MouseCoord(int x, int y) const
{
    const TGridCoord cell{FCols.IndexAt(x), FRows.IndexAt(y)};
    // A miss in either direction makes both parts -1, so testing one of them is enough.
    return cell.X < 0 || cell.Y < 0 ? TGridCoord{-1, -1} : cell;
}

/// Follows a change of any count or size.
void TStringGrid::Rearrange()
{
    // An axis has a single line width, so lines wanted only in the fixed cells take their room
    // between the data cells too.
    FCols.LineWidth = Has(goVertLine) || Has(goFixedVertLine) ? FGridLineWidth : 0;
    FRows.LineWidth = Has(goHorzLine) || Has(goFixedHorzLine) ? FGridLineWidth : 0;
    FCols.Extent = viewport()->width();
    FRows.Extent = viewport()->height();
    // The extents must be set by now, because placing the editor depends on them. The anchor is
    // only clamped, so a selected block survives a change of size.
    PlaceCursor(Col(), Row(), false);
    UpdateScrollBars();
}

void TStringGrid::UpdateScrollBars()
{
    const auto follow = [](QScrollBar& bar, const GridAxis& axis) {
        // This is read before `setRange`, which may clamp the bar's old value and so overwrite
        // `First` through `scrollContentsBy`.
        const int position = axis.First() - axis.Fixed();
        bar.setRange(0, axis.LastFirst() - axis.Fixed());
        bar.setPageStep(axis.PageSize());
        bar.setValue(position);
    };
    follow(*horizontalScrollBar(), FCols);
    follow(*verticalScrollBar(), FRows);
}

void TStringGrid::scrollContentsBy(int dx, int dy)
{
    // The distances only tell which bar has moved. The bars count cells, not pixels, so the
    // position is read from them.
    if (dx != 0)
        FCols.SetFirst(FixedCols() + horizontalScrollBar()->value());
    if (dy != 0)
        FRows.SetFirst(FixedRows() + verticalScrollBar()->value());
    PlaceEditor();
    Invalidate();
    Guarded([this] { Q_EMIT OnTopLeftChanged(this); });
}

void TStringGrid::resizeEvent(QResizeEvent* /*event*/)
{
    Rearrange();
    Guarded([this] { Resize(); });
}

void TStringGrid::Resize()
{
    Q_EMIT OnResize(this);
}

} // namespace Kivaro::Platform

#include "moc_TStringGrid.cpp"
