// How the data-entry grid draws a cell, and the highlight of a row that is being dragged.

#include <kivaro/grid/TSDBGrid.h>

#include <kivaro/grid/CellPainter.h>
#include <kivaro/platform/canvas/Fonts.h>

#include <QPainter>
#include <QScopeGuard>

namespace Kivaro {

using namespace Platform;

void TSDBGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    // Everything below looks up Column(col), so a column beyond the end of FGridColumns has to
    // stop here.
    if (col >= FGridColumns->Count())
        return;
    // The dragged row gives up gdSelected before FillTempValues runs, so it gets its column's
    // colours and not the selection's; the painter learns of the drag through `dragged`.
    const bool dragged = row == FDraggedRow;
    if (dragged)
        state.setFlag(gdSelected, false);
    FillTempValues(Column(col), col, row, state);

    TSDrawAction need = daAll;
    // Captures `need` by reference and so sees the value it has on leaving. With daNotBoth,
    // FTempString outlives the call; otherwise it is cleared, but only after the painter has run.
    const auto forgetText = qScopeGuard([&] {
        if (need != daNotBoth)
            FTempString.clear();
    });
    if (DefaultDrawing() || Assigned(&TSDBGrid::OnDrawCell) || Assigned(&TSDBGrid::OnDrawCellEx)) {
        // Each cell's handlers find the same painter, and what they do to it goes no further.
        Canvas()->save();
        const auto restore = qScopeGuard([this] { Canvas()->restore(); });
        Canvas()->setFont(font());
        Canvas()->setPen(clWindowText);
        Canvas()->setBrush(Color());
        TStringGrid::DrawCell(col, row, rect, state);
        Q_EMIT OnDrawCellEx(this, col, row, rect, state, need);
    }
    if (need == daNotBoth)
        return;

    // Built after the handlers, so that it gets `need` as they left it.
    const SDBGrid::CellPainter painter{
        *this, Column(col), FGStrings, col, row, rect, CellBackground(col, row, rect), state, need, dragged};
    if (row < FixedRows())
        painter.PaintTitle();
    else
        painter.PaintData();
}

// Runs before the handlers for each cell, so a colour, font height or alignment changed for one
// cell does not carry over to the next. FTempGradientEndColor is the exception: it is written only
// for title and fixed cells of a gradient grid.
void TSDBGrid::FillTempValues(const TGridColumn& column, int col, int row, TGridDrawState state)
{
    const bool title = row < FixedRows();
    if (title) {
        FTempColor = FixedColor();
        FTempFontColor = column.FontColor();
    } else if (state.testFlag(gdSelected) && (Has(goDrawFocusSelected) || Focused())) {
        FTempColor = FSelectedColor;
        FTempFontColor = clHighlightText;
    } else {
        FTempColor = column.CellColor();
        FTempFontColor = column.CellFontColor();
    }
    if (FGradient && (title || col < FixedCols())) {
        FTempColor = FGradientStartColor;
        FTempGradientEndColor = FGradientEndColor;
    }
    FTempAlign = title ? column.TitleAlignment() : column.Alignment();
    FTempFontHeight = title ? column.FontHeight() : column.CellFontHeight();
    FTempGradient = FGradient;
    FTempLayout = column.Layout();
}

int TSDBGrid::TempFontSize() const
{
    return FontHeightToSize(FTempFontHeight);
}

void TSDBGrid::SetTempFontSize(int value)
{
    // A size is coarser than a height, so writing back the size just read must not disturb the
    // exact height.
    if (value != TempFontSize())
        FTempFontHeight = FontSizeToHeight(value);
}

/// The data row whose fixed cell is at this point, or -1.
int TSDBGrid::RowHeaderAt(int x, int y) const
{
    const TGridCoord cell = MouseCoord(x, y);
    // With one fixed row and one fixed column, cell (0, 3) gives 3, while (1, 3) and the corner
    // (0, 0) give -1.
    return cell.X < FixedCols() && cell.Y >= FixedRows() ? cell.Y : -1;
}

void TSDBGrid::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    TStringGrid::MouseDown(button, shift, x, y);
    // A press anywhere but on a row header also ends a highlight left from before.
    SetAndRepaint(FDraggedRow, Has(goRowMoving) && button == Qt::LeftButton ? RowHeaderAt(x, y) : -1);
}

void TSDBGrid::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)
{
    TStringGrid::MouseMove(buttons, shift, x, y);
    // A move without the left button means that the drag is over, even if no MouseUp arrived.
    // During a drag, leaving the row headers keeps the last highlighted row.
    if (!buttons.testFlag(Qt::LeftButton))
        SetAndRepaint(FDraggedRow, -1);
    else if (FDraggedRow >= 0 && RowHeaderAt(x, y) >= 0)
        SetAndRepaint(FDraggedRow, RowHeaderAt(x, y));
}

void TSDBGrid::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)
{
    SetAndRepaint(FDraggedRow, -1);
    TStringGrid::MouseUp(button, shift, x, y);
}

} // namespace Kivaro
