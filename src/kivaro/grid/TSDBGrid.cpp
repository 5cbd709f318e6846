// Keeps the grid's size, titles, widths, row numbers and fixed texts in step with its columns.

#include <kivaro/grid/TSDBGrid.h>

#include <kivaro/platform/canvas/Fonts.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/Globals.h>

#include <QScopedValueRollback>

#include <utility>

namespace Kivaro {

using namespace Platform;

namespace {

// Shared by all grids, so that two whose handlers adjust each other come to rest.
bool InColWidthsChanged = false;
bool InResize = false;

} // namespace

TSDBGrid::TSDBGrid(QWidget* parent)
    : TStringGrid(parent),
      FGridColumns(std::make_unique<TGridColumns>(this)),
      FTempFontHeight(FontHeightOf(font()))
{
    if (!std::exchange(FOnce, true))
        FComposission = false;

    FGridColumns->InOneUpdate([this] {
        FGridColumns->Add();
        FGridColumns->Add();
    });
    SetDefaultDrawing(false);
    SetFixedColor({0xB0, 0xD0, 0xB0});
    SetOptions(Options() | goColSizing | goEditing | goAlwaysShowEditor | goThumbTracking);
}

// The columns were not known when the cursor got its first place.
void TSDBGrid::Loaded()
{
    if (!CurrentColumn().Stay())
        SetFirstColumn(false);
}

const TGridColumn& TSDBGrid::Column(int col) const
{
    return col < FGridColumns->Count() ? *FGridColumns->Items(col) : FSpareColumn;
}

void TSDBGrid::UpdateColumns()
{
    if (FColAdd)
        return;
    const QScopedValueRollback updating(FColAdd, true);
    FollowColumns();
    Resize();
    // Again, for the automatic width and for what a handler of `OnResize` has changed.
    FollowColumns();

    // The cursor has been pushed out of a cell that is gone or has become a fixed one.
    if (!IsDataCell(FCancelCell.X, FCancelCell.Y))
        Remember(Col(), Row());
    Invalidate();
}

void TSDBGrid::FollowColumns()
{
    const QScopedValueRollback sizing(FColSize, true);
    SetColCount(FGridColumns->Count());
    for (int index = 0; index < FGridColumns->Count(); ++index)
        UpdateColumn(index);
    UpdateTitles();
    UpdateLine();
}

void TSDBGrid::UpdateColumn(int index)
{
    TGridColumn& column = *FGridColumns->Items(index);
    const bool fixed = index < FixedCols();
    if (fixed) {
        column.SetStay(false);
        column.SetNeed(false);
    }
    column.SetAutoSequence(fixed && index == 0 ? std::max(column.AutoSequence(), -1) : -1);
    SetColWidths(index, column.Width());
}

void TSDBGrid::UpdateTitles()
{
    // Without a title row, row 0 holds data once the titles have been taken out of it.
    const bool hadTitles = std::exchange(FHasTitles, FixedRows() > 0);
    if (!hadTitles && !FHasTitles)
        return;
    for (int col = 0; col < ColCount(); ++col)
        SetCells(col, 0, FHasTitles ? Column(col).Text() : QString());
}

void TSDBGrid::Update()
{
    UpdateTitles();
    UpdateLine();
    Repaint();
}

void TSDBGrid::SizeChanged(int oldColCount, int oldRowCount)
{
    if (FColAdd)
        return;
    FGridColumns->InOneUpdate([&] {
        const QScopedValueRollback updating(FColAdd, true);
        const QScopedValueRollback inhibit(FInhibitSelectCell, true);
        while (FGridColumns->Count() < ColCount())
            FGridColumns->Add();
        while (FGridColumns->Count() > ColCount())
            FGridColumns->Delete(FGridColumns->Count() - 1);
        UpdateLine();
        Q_EMIT OnSizeChanged(this, oldColCount, oldRowCount);
    });
}

void TSDBGrid::LayoutChanged()
{
    UpdateColumns();
    if (FCancelCell != TGridCoord{Col(), Row()})
        Remember(Col(), Row());
}

void TSDBGrid::ColWidthsChanged()
{
    if (InColWidthsChanged || FColSize)
        return;
    const QScopedValueRollback guard(InColWidthsChanged, true);
    // The end of the update gives each column the width of its item, which undoes a refused change.
    FGridColumns->InOneUpdate([this] {
        const QScopedValueRollback updating(FColAdd, true);
        const QScopedValueRollback inhibit(FInhibitSelectCell, true);
        for (int col = 0; col < FGridColumns->Count(); ++col) {
            if (Column(col).Width() == ColWidths(col))
                continue;
            bool accept = true;
            Q_EMIT OnColWidthChanged(this, col, Row(), accept);
            if (accept && col < FGridColumns->Count())
                FGridColumns->Items(col)->SetWidth(ColWidths(col));
        }
    });
}

void TSDBGrid::Resize()
{
    if (InResize)
        return;
    const QScopedValueRollback guard(InResize, true);
    TStringGrid::Resize();
    FitAutoSizeColumn();
}

void TSDBGrid::FitAutoSizeColumn()
{
    TGridColumn* automatic = nullptr;
    int rest = ClientWidth();
    for (int col = 0; col < FGridColumns->Count(); ++col) {
        TGridColumn* column = FGridColumns->Items(col);
        if (column->AutoSize())
            automatic = column;
        else
            rest -= ClampToCanvas(column->Width()) + ColumnLineWidth();
    }
    if (automatic)
        automatic->SetWidth(rest);
}

TSDBGrid::LinePlan TSDBGrid::PlanLines() const
{
    LinePlan plan;
    if (FixedCols() == 0)
        return plan;
    plan.FirstRow = FixedRows();

    const TGridColumn& first = Column(0);
    if (first.AutoSequence() >= 0) {
        plan.FirstNumber = first.AutoSequence();
        plan.Digits = first.NumericType() == ntgZeroFillInteger ? first.MaxLength() : 0;
        return plan;
    }
    for (int col = FixedCols(); col < ColCount(); ++col) {
        if (const QString text = Trim(Column(col).FixedText()); !text.isEmpty())
            plan.FixedTexts.insert(col, text);
    }
    return plan;
}

/// Brings in the row numbers or writes the fixed texts. Only rows that may be wrong are visited, so that
/// appending a row does not take longer as the grid grows.
void TSDBGrid::UpdateLine()
{
    const LinePlan plan = PlanLines();
    if (plan != FLinePlan) {
        KeepNumbers();
        FLinePlan = plan;
        FFirstStaleRow = 0;
    }
    if (plan.FirstNumber >= 0) {
        FNumberedRows = RowCount();
        FOverwrittenNumbers.clear();
        if (FFirstStaleRow < RowCount())
            Invalidate();
    }

    for (auto text = plan.FixedTexts.begin(); text != plan.FixedTexts.end(); ++text) {
        for (int row = std::max(FFirstStaleRow, FixedRows()); row < RowCount(); ++row)
            SetCells(text.key(), row, text.value());
    }
    FFirstStaleRow = RowCount();
}

bool TSDBGrid::ShowsNumber(int row) const
{
    return FLinePlan.FirstNumber >= 0 && row >= FLinePlan.FirstRow && row < FNumberedRows &&
           !FOverwrittenNumbers.contains(row);
}

QString TSDBGrid::NumberOf(int row) const
{
    return ZeroFilled(qint64{FLinePlan.FirstNumber} + row - FLinePlan.FirstRow, FLinePlan.Digits);
}

/// Leaves the numbers in the cells, for a plan that no longer shows them there.
void TSDBGrid::KeepNumbers()
{
    for (int row = FLinePlan.FirstRow; row < std::min(FNumberedRows, RowCount()); ++row) {
        if (ShowsNumber(row))
            KeepText(0, row, NumberOf(row));
    }
    FNumberedRows = 0;
    FOverwrittenNumbers.clear();
}

bool TSDBGrid::DerivedText(int col, int row, QString* text) const
{
    if (col != 0 || !ShowsNumber(row))
        return false;
    *text = NumberOf(row);
    return true;
}

void TSDBGrid::CellsChanged(int col, int row)
{
    if (col == AllColumns) {
        // What was written into column 0 has moved with its row; the next `UpdateLine` renumbers it.
        FOverwrittenNumbers.removeIf([row](int overwritten) { return overwritten >= row; });
        FNumberedRows = std::min(FNumberedRows, RowCount());
    } else if (col == 0 && ShowsNumber(row)) {
        FOverwrittenNumbers.insert(row);
    }
    if (col == AllColumns || (IsDataRow(row) && (col == 0 || FLinePlan.FixedTexts.contains(col))))
        FFirstStaleRow = std::min(FFirstStaleRow, row);
}

} // namespace Kivaro

#include "moc_TSDBGrid.cpp"
