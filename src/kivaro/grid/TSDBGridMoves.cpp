// Where the cursor goes: selecting a cell, skipping, the steps of the keys, and the focus.

#include <kivaro/grid/TSDBGrid.h>

#include <kivaro/platform/canvas/Fonts.h>
#include <kivaro/platform/controls/WidgetColors.h>
#include <kivaro/shared/Globals.h>

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace Kivaro {

using namespace Platform;

bool TSDBGrid::SelectCell(int col, int row)
{
    if (FInhibitSelectCell) {
        RestoreSeparators();
        Remember(col, row);
        return true;
    }

    HideEditor();
    if (Has(goRowSelect)) {
        if (Focused()) {
            SetCancel(col, row);
            bool ignored = true;
            Q_EMIT OnSelectCell(this, col, row, ignored);
        } else {
            Remember(col, row);
        }
        return true;
    }

    if (!MayLeaveCell())
        return false;
    if (MayEnter({col, row})) {
        EnterCell({col, row});
        return true;
    }
    if (!SkipFrom({col, row}))
        SkippedToEdge();
    return false;
}

/// Commits and enters the cell that the program has put the cursor on, or has put another text into.
bool TSDBGrid::SelectCurrentCell()
{
    const QScopedValueRollback inhibit(FInhibitSelectCell, false);
    SetCancel(Col(), Row());
    DressEditor(CurrentColumn(), FocusedEditColor);
    return MoveColRow(Col(), Row(), true, false);
}

bool TSDBGrid::MayEnter(TGridCoord cell)
{
    if (!IsDataCell(cell.X, cell.Y) || !Column(cell.X).Stay())
        return false;
    bool canSelect = true;
    Q_EMIT OnSelectCell(this, cell.X, cell.Y, canSelect);
    return canSelect && IsDataCell(cell.X, cell.Y);
}

/// Prepares a cell and the editor for the cursor, which is still in the cell being left.
void TSDBGrid::EnterCell(TGridCoord cell)
{
    SetCancel(cell.X, cell.Y);
    SetFormat(false);
    DressEditor(Column(cell.X), FocusedEditColor);
}

void TSDBGrid::DressEditor(const TGridColumn& column, const QColor& background)
{
    SetImeMode(column.ImeMode());
    if (TInplaceEdit* editor = InplaceEditor(); editor && Focused()) {
        editor->setFont(WithFontHeight(font(), column.CellFontHeight()));
        editor->SetColor(background);
        SetPaletteColor(*editor, QPalette::Text, column.CellFontColor());
        editor->SetCharCase(column.CharCase());
        editor->SetAutoSelect(column.AutoSelect());
    }
}

/// The next cell in the direction of the move; nothing at the edge.
std::optional<TGridCoord> TSDBGrid::CandidateAfter(TGridCoord cell) const
{
    const bool hasRowAbove = cell.Y > FixedRows();
    const bool hasRowBelow = cell.Y < RowCount() - 1;
    if (FDirection == crFwd && cell.X < ColCount() - 1)
        return {{cell.X + 1, cell.Y}};
    if (FDirection == crFwd && hasRowBelow)
        return {{0, cell.Y + 1}};
    if (FDirection == crRev && cell.X > FixedCols())
        return {{cell.X - 1, cell.Y}};
    if (FDirection == crRev && hasRowAbove)
        return {{ColCount() - 1, cell.Y - 1}};
    if (FDirection == crUp && hasRowAbove)
        return {{cell.X, cell.Y - 1}};
    if (FDirection == crDown && hasRowBelow)
        return {{cell.X, cell.Y + 1}};
    return std::nullopt;
}

/// Tries the cells after a refused one, each as a move of its own. False when there are no more.
bool TSDBGrid::SkipFrom(TGridCoord cell)
{
    for (auto candidate = CandidateAfter(cell); candidate; candidate = CandidateAfter(*candidate)) {
        if (!MayLeaveCell())
            return true;
        if (MayEnter(*candidate)) {
            EnterCell(*candidate);
            PlaceCursor(candidate->X, candidate->Y);
            ScrollToCursor();
            return true;
        }
    }
    return false;
}

void TSDBGrid::SkippedToEdge()
{
    const crDirection direction = FDirection;
    if (direction == crGoodCol)
        return;
    if (direction == crFwd)
        KeepCell();

    const bool onwards = direction == crFwd || direction == crDown;
    if (!onwards || !FAutoAppendLine || !HasRoom())
        Q_EMIT OnOutOfCells(this, direction);
    else if (LastRowInvitesAnother())
        AppendAndGo();
    FDirection = crGoodCol;
}

/// Appends one row and moves to its first cell that can be entered. When it has none, the cursor stays
/// below its old place and no further row follows.
void TSDBGrid::AppendAndGo()
{
    {
        const QScopedValueRollback waived(FNeedWaived, true);
        const QScopedValueRollback direction(FDirection, crGoodCol);
        AppendLine();
        if (SetFirstColumn(true) < 0) {
            FDirection = crFwd;
            SkipFrom({FixedCols(), Row()});
        }
    }
    Q_EMIT OnAutoAppended(this, Col(), Row());
}

void TSDBGrid::CommitAndAppend()
{
    if (CommitCell() && HasRoom())
        AppendAndGo();
}

/// Discards what was typed, and reports that the move leads out of the cells.
void TSDBGrid::Out()
{
    GetCancel();
    Q_EMIT OnOutOfCells(this, FDirection);
}

/// Asks for a neighbouring column. Returns whether the cursor has moved anywhere, or has been kept where it
/// is by the cell being left, which has then reported why.
bool TSDBGrid::StepAside(int cols)
{
    const TGridCoord from{Col(), Row()};
    FLeaveRefused = false;
    SetCol(Col() + cols);
    return TGridCoord{Col(), Row()} != from || FLeaveRefused;
}

void TSDBGrid::StepForward(Stepper stepper)
{
    FDirection = crFwd;
    const bool byKey = stepper != Stepper::Program;
    if (Col() < ColCount() - 1) {
        if (!StepAside(1) && byKey)
            Q_EMIT OnOutOfCells(this, crFwd);
    } else if (Row() == RowCount() - 1) {
        StepFromLastCell(stepper);
    } else if (byKey || CommitCell()) {
        SetFirstColumn(byKey);
        SetRow(Row() + 1);
    }
}

void TSDBGrid::StepFromLastCell(Stepper stepper)
{
    if (stepper == Stepper::Return || stepper == Stepper::Program) {
        if (!CommitCell())
            return;
        if (!FAutoAppendLine || !LastRowInvitesAnother())
            Q_EMIT OnOutOfCells(this, crFwd);
        else if (HasRoom())
            AppendAndGo();
    } else if (stepper == Stepper::Tab) {
        // What was typed is kept, as by Return, before the application hears that the cells end here.
        if (!CommitCell())
            return;
        if (!FAutoAppendLine)
            Out();
        else if (LastRowInvitesAnother() && HasRoom())
            AppendAndGo();
        else if (LastRowInvitesAnother())
            Out();
    } else if (!FAutoAppendLine) {
        MoveColRow(Col(), Row());
    } else if (LastRowInvitesAnother() && HasRoom()) {
        CommitAndAppend();
    }
}

void TSDBGrid::StepBackward(bool keepTyped, bool reportStandstill)
{
    FDirection = crRev;
    if (Col() > FixedCols()) {
        if (!StepAside(-1) && reportStandstill)
            Q_EMIT OnOutOfCells(this, crRev);
    } else if (Row() > FixedRows()) {
        SetRow(Row() - 1);
        SetLastColumn(true);
    } else if (!keepTyped || CommitCell()) {
        Out();
    }
}

bool TSDBGrid::MoveCell(crDirection direction, TSExitKey key)
{
    if (direction == crFwd && ExitsBy(key)) {
        const QScopedValueRollback moving(FDirection);
        StepForward(Stepper::Program);
    }
    return true;
}

bool TSDBGrid::FoceMove(int col, int row)
{
    const QScopedValueRollback direction(FDirection, crGoodCol);
    if (!IsDataCell(col, row) || !ValidateCell())
        return false;
    const QScopedValueRollback inhibit(FInhibitSelectCell, true);
    MoveColRow(col, row);
    return SelectCurrentCell();
}

int TSDBGrid::SetFirstColumn(bool flag)
{
    return MoveToStayColumn(FixedCols(), 1, flag);
}

int TSDBGrid::SetLastColumn(bool flag)
{
    return MoveToStayColumn(ColCount() - 1, -1, flag);
}

int TSDBGrid::MoveToStayColumn(int from, int step, bool validate)
{
    for (int col = from; IsDataCell(col, Row()); col += step) {
        if (Column(col).Stay()) {
            const QScopedValueRollback inhibit(FInhibitSelectCell, !validate);
            SetCol(col);
            return Col() == col ? col : -1;
        }
    }
    return -1;
}

void TSDBGrid::DoEnter()
{
    TStringGrid::DoEnter();
    if (!Focused())
        return;

    CreateEditor();
    // A cell in error is not entered, but the user types into it all the same.
    DressEditor(CurrentColumn(), FTwoTone && Row() % 2 == 0 ? FTwoToneColor : Color());
    ApplicationComponent = this;

    const QScopedValueRollback direction(FDirection, crUp);
    const QScopedValueRollback entering(FEnterring, true);
    SelectCell(Col(), Row());
}

void TSDBGrid::DoExit()
{
    FEnterring = false;
    // Unless a handler has brought the focus back.
    const auto leave = qScopeGuard([this] {
        if (!Focused()) {
            if (ApplicationComponent == this)
                ApplicationComponent = nullptr;
            GetCancel();
        }
    });
    TStringGrid::DoExit();
}

} // namespace Kivaro
