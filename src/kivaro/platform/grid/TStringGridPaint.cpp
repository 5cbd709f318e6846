// How the string grid paints its lines and visits its cells.

#include <kivaro/platform/Services.h>
#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/platform/canvas/ThinLines.h>
#include <kivaro/platform/grid/TStringGrid.h>

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace Kivaro::Platform {

namespace {

using Span = GridAxis::Span;

constexpr QColor LineColor{0xC0, 0xC0, 0xC0};
constexpr QColor FixedLineColor{0x80, 0x80, 0x80};

/// Where the spans before `index` end, with their grid line.
int EndBefore(const std::vector<Span>& spans, int index, int lineWidth)
{
    // The spans must be in ascending order of index, and scrolling may leave a gap in them. With
    // one fixed column ending at 64, column 5 next in view and a line width of 1, a search for
    // index 1 lands on column 5, steps back to column 0 and returns 65. With no earlier span the
    // result is 0.
    const auto next = std::ranges::lower_bound(spans, index, {}, &Span::Index);
    return next == spans.begin() ? 0 : std::prev(next)->End + lineWidth;
}

} // namespace

void TStringGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The painter lives only as long as this call, so the pointer to it is put back on every way
    // out, before the painter itself is destroyed.
    const QScopedValueRollback canvas(FCanvas, &painter);
    const QScopedValueRollback thin(FThinLines, ThinLines(painter).Needed());
    painter.setFont(font());
    painter.fillRect(event->rect(), FColor);
    PaintCells(event->rect());
    PaintDragMark();
}

void TStringGrid::PaintCells(const QRect& area)
{
    const std::vector<Span> cols = FCols.VisibleSpans();
    const std::vector<Span> rows = FRows.VisibleSpans();
    // Faces and lines go down before the cells, so that whatever a cell draws lies on top of them.
    PaintGround(cols, rows, true, [this](TRect line, Qt::Orientation, const QColor& color) {
        FillRect(*FCanvas, line, color);
    });

    const QRect selection = Selection();
    const bool focused = Focused();
    for (const Span& row : rows) {
        for (const Span& col : cols) {
            const TRect rect{col.Start, row.Start, col.End, row.End};
            // A cell outside the area to repaint is skipped entirely, so OnDrawCell is not emitted
            // for it either.
            if (!area.intersects(rect.ToQRect()))
                continue;
            TGridDrawState state;
            state.setFlag(gdFixed, !IsDataCell(col.Index, row.Index));
            state.setFlag(gdSelected, selection.contains(col.Index, row.Index));
            state.setFlag(gdFocused, focused && FCursor == TGridCoord{col.Index, row.Index});
            GuardedPaint([&] { DrawCell(col.Index, row.Index, rect, state); });
        }
    }

    // The cells' backgrounds have covered the lines that the ground drew as the painter scales them.
    if (FThinLines) {
        const ThinLines lines(*FCanvas);
        // Only the lines are repeated here; filling the fixed faces again would wipe out the fixed
        // cells just drawn.
        PaintGround(cols, rows, false, [&](TRect line, Qt::Orientation along, const QColor& color) {
            if (along == Qt::Vertical)
                lines.FillRight(*FCanvas, line, color);
            else
                lines.FillBottom(*FCanvas, line, color);
        });
    }
}

// With thin lines the background reaches across the grid line to the right and below, where that
// line is switched on: a cell from 0 to 64 with a line width of 1 is filled up to 65. PaintCells
// then draws the lines over it again.
TRect TStringGrid::CellBackground(int col, int row, TRect rect) const
{
    if (!FThinLines)
        return rect;
    const bool fixed = !IsDataCell(col, row);
    if (Has(fixed ? goFixedVertLine : goVertLine))
        rect.Right += FCols.LineWidth;
    if (Has(fixed ? goFixedHorzLine : goHorzLine))
        rect.Bottom += FRows.LineWidth;
    return rect;
}

/// The background of the fixed cells when `faces`, and all grid lines, which `fillLine` draws.
void TStringGrid::PaintGround(const std::vector<Span>& cols, const std::vector<Span>& rows, bool faces,
                              const LineFill& fillLine)
{
    // The count is one past the last index, so this yields the end of the last column in view.
    const int right = EndBefore(cols, ColCount(), FCols.LineWidth);
    const int bottom = EndBefore(rows, RowCount(), FRows.LineWidth);
    const int fixedRight = EndBefore(cols, FixedCols(), FCols.LineWidth);
    const int fixedBottom = EndBefore(rows, FixedRows(), FRows.LineWidth);

    const auto paintLines = [&](TRect part, TGridOption vertical, TGridOption horizontal,
                                const QColor& color) {
        for (const Span& col : cols) {
            // A line belongs to the part in which its column starts, which keeps the fixed and the
            // data options and colours apart.
            if (Has(vertical) && col.Start >= part.Left && col.Start < part.Right)
                fillLine({col.End, part.Top, col.End + FCols.LineWidth, part.Bottom}, Qt::Vertical, color);
        }
        for (const Span& row : rows) {
            if (Has(horizontal) && row.Start >= part.Top && row.Start < part.Bottom)
                fillLine({part.Left, row.End, part.Right, row.End + FRows.LineWidth}, Qt::Horizontal, color);
        }
    };
    paintLines({fixedRight, fixedBottom, right, bottom}, goVertLine, goHorzLine, LineColor);
    // The upper strip spans the full width, corner included, and the left one starts below it, so
    // the two never overlap.
    for (const TRect& part : {TRect{0, 0, right, fixedBottom}, TRect{0, fixedBottom, fixedRight, bottom}}) {
        if (faces)
            FillRect(*FCanvas, part, FFixedColor);
        paintLines(part, goFixedVertLine, goFixedHorzLine, FixedLineColor);
    }
}

void TStringGrid::DrawCell(int col, int row, TRect rect, TGridDrawState state)
{
    if (FDefaultDrawing)
        PaintDefault(col, row, rect, state);
    // Emitted with or without default drawing, and after it, so that a handler can add to the
    // finished cell.
    Q_EMIT OnDrawCell(this, col, row, rect, state);
}

void TStringGrid::PaintDefault(int col, int row, TRect rect, TGridDrawState state)
{
    // Without the focus, the selection is highlighted only under goDrawFocusSelected.
    const bool highlighted = state.testFlag(gdSelected) && (Focused() || Has(goDrawFocusSelected));
    if (highlighted)
        FillRect(*FCanvas, CellBackground(col, row, rect), clHighlight);
    FCanvas->setPen(highlighted ? clHighlightText : clWindowText);
    FCanvas->setFont(font());
    DrawText(*FCanvas, Cells(col, row), rect.Inset(2));
}

/// The line that shows where a column's border or a row would be dropped.
void TStringGrid::PaintDragMark()
{
    if (FDrag.Kind == Drag::SizingColumn) {
        // While sizing, the target is a width, not a position: a column starting at 65 with a
        // target of 55 gets its mark at 120. The column itself keeps its width until MouseUp.
        if (const auto col = FCols.SpanOf(FDrag.Index))
            FCanvas->fillRect(col->Start + FDrag.Target, 0, 1, FRows.Extent, clWindowFrame);
    } else if (FDrag.Kind == Drag::MovingRow && FDrag.Target != FDrag.Index) {
        if (const auto row = FRows.SpanOf(FDrag.Target)) {
            // A row dragged from 5 to 2 is marked at the top of row 2, one dragged from 5 to 8 at
            // the bottom of row 8.
            const int edge = FDrag.Target < FDrag.Index ? row->Start : row->End;
            FCanvas->fillRect(0, edge - 1, FCols.Extent, 3, clWindowFrame);
        }
    }
}

} // namespace Kivaro::Platform
