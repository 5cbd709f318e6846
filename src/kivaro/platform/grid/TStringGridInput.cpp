// What the keys and the mouse do in the string grid.

#include <kivaro/platform/grid/TStringGrid.h>

#include <QKeyEvent>

#include <utility>

namespace Kivaro::Platform {

namespace {

/// How near to a column's border the pointer has to be to drag it.
constexpr int BorderReach = 3;

/// Where a drag at `position` leads. Beyond either end of the view that is the next one out of view.
int DragTarget(const GridAxis& axis, int position)
{
    const int index = axis.IndexAt(position);
    if (index >= axis.Fixed() && position < axis.Extent)
        return index;
    const bool before = position < 0 || (index >= 0 && index < axis.Fixed());
    return axis.Clamp(before ? axis.First() - 1 : axis.First() + axis.PageSize());
}

} // namespace

bool TStringGrid::WantsTab(Qt::KeyboardModifiers shift) const
{
    return Has(goTabs) && !shift.testFlag(Qt::ControlModifier);
}

void TStringGrid::EditorKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Hosted::KeyDown(key, shift);
}

void TStringGrid::KeyDown(int& key, Qt::KeyboardModifiers shift)
{
    Hosted::KeyDown(key, shift);
    if (key == Qt::Key_F2) {
        // To go on typing after the text, not to replace it.
        ShowEditor();
        if (EditorMode())
            FEditor->end(false);
    } else if (Has(goRowSelect) && (key == Qt::Key_Left || key == Qt::Key_Right)) {
        SetLeftCol(LeftCol() + (std::exchange(key, 0) == Qt::Key_Left ? -1 : 1));
    } else if (const std::optional<TGridCoord> wish = TargetOf(key, shift)) {
        const bool extend = SelectsRanges() && shift.testFlag(Qt::ShiftModifier) && key != Qt::Key_Tab;
        const TGridCoord target{FCols.Clamp(wish->X), FRows.Clamp(wish->Y)};
        key = 0;
        if (target != FCursor)
            MoveColRow(target.X, target.Y, !extend);
    }
}

/// The cell that a key leads to, which may lie beyond the data cells.
std::optional<TGridCoord> TStringGrid::TargetOf(int key, Qt::KeyboardModifiers shift) const
{
    const bool far = shift.testFlag(Qt::ControlModifier) || Has(goRowSelect);
    switch (key) {
    case Qt::Key_Left:
        return {{Col() - 1, Row()}};
    case Qt::Key_Right:
        return {{Col() + 1, Row()}};
    case Qt::Key_Up:
        return {{Col(), Row() - 1}};
    case Qt::Key_Down:
        return {{Col(), Row() + 1}};
    case Qt::Key_PageUp:
        return {{Col(), Row() - FRows.PageSize()}};
    case Qt::Key_PageDown:
        return {{Col(), Row() + FRows.PageSize()}};
    case Qt::Key_Home:
        return {{0, far ? 0 : Row()}};
    case Qt::Key_End:
        return {{ColCount(), far ? RowCount() : Row()}};
    case Qt::Key_Tab:
        return Has(goTabs) ? std::optional(TabTarget(shift.testFlag(Qt::ShiftModifier))) : std::nullopt;
    default:
        return std::nullopt;
    }
}

/// The neighbour in reading order; from the last cell round to the first.
TGridCoord TStringGrid::TabTarget(bool backwards) const
{
    const int step = backwards ? -1 : 1;
    if (IsDataCell(Col() + step, Row()))
        return {Col() + step, Row()};
    const int col = backwards ? ColCount() - 1 : FixedCols();
    if (IsDataCell(col, Row() + step))
        return {col, Row() + step};
    return {col, backwards ? RowCount() - 1 : FixedRows()};
}

// QAbstractScrollArea would scroll for the arrows that the editor has no use for.
void TStringGrid::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

bool TStringGrid::viewportEvent(QEvent* event)
{
    return DispatchMouse(event, [this](QEvent* e) { return QAbstractScrollArea::viewportEvent(e); });
}

/// The column whose right border can be dragged at this point, or -1.
int TStringGrid::ColumnBorderAt(int x, int y) const
{
    const int row = FRows.IndexAt(y);
    if (!Has(goColSizing) || row < 0 || row >= FixedRows())
        return -1;
    // Of borders that lie together take the last, or a column dragged shut could not be opened again.
    int col = -1;
    for (const GridAxis::Span& span : FCols.VisibleSpans()) {
        if (span.Index >= FixedCols() && std::abs(span.End - x) <= BorderReach)
            col = span.Index;
    }
    return col;
}

void TStringGrid::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (button == Qt::LeftButton)
        BeginDrag(shift, x, y);
    Hosted::MouseDown(button, shift, x, y);
}

void TStringGrid::BeginDrag(Qt::KeyboardModifiers shift, int x, int y)
{
    FDrag = {};
    const TGridCoord cell = MouseCoord(x, y);
    if (const int col = ColumnBorderAt(x, y); col >= 0) {
        FDrag = {Drag::SizingColumn, col, ColWidths(col)};
    } else if (!IsDataCell(cell.X, cell.Y)) {
        if (Has(goRowMoving) && cell.Y >= FixedRows())
            FDrag = {Drag::MovingRow, cell.Y, cell.Y};
    } else if (cell == FCursor && CanEdit()) {
        ShowEditor();
    } else if (MoveColRow(cell.X, cell.Y, !SelectsRanges() || !shift.testFlag(Qt::ShiftModifier))) {
        if (!CanEdit())
            FDrag.Kind = Drag::Selecting;
    }
    Invalidate();
}

void TStringGrid::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    // The release may have gone to a message box.
    if (FDrag.Kind != Drag::None && !buttons.testFlag(Qt::LeftButton))
        SetAndRepaint(FDrag.Kind, Drag::None);

    if (FDrag.Kind != Drag::None)
        ContinueDrag(x, y);
    else if (ColumnBorderAt(x, y) >= 0)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    Hosted::MouseMove(buttons, shift, x, y);
}

void TStringGrid::ContinueDrag(int x, int y)
{
    if (FDrag.Kind == Drag::SizingColumn) {
        if (const auto span = FCols.SpanOf(FDrag.Index))
            SetAndRepaint(FDrag.Target, std::max(x - span->Start, 0));
    } else if (FDrag.Kind == Drag::MovingRow) {
        SetAndRepaint(FDrag.Target, DragTarget(FRows, y));
        SetTopRow(FRows.FirstShowing(FDrag.Target));
    } else if (const TGridCoord cell{DragTarget(FCols, x), DragTarget(FRows, y)}; cell != FCursor) {
        MoveColRow(cell.X, cell.Y, !SelectsRanges());
    }
}

void TStringGrid::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    if (button == Qt::LeftButton) {
        const Drag drag = std::exchange(FDrag, {});
        Invalidate();
        if (drag.Kind == Drag::SizingColumn)
            SetColWidths(drag.Index, drag.Target);
        else if (drag.Kind == Drag::MovingRow && drag.Index != drag.Target && IsDataCell(Col(), drag.Index))
            MoveRow(drag.Index, FRows.Clamp(drag.Target));
    }
    Hosted::MouseUp(button, shift, x, y);
}

} // namespace Kivaro::Platform
