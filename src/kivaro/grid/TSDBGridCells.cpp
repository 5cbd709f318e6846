// Formatting, checking, committing and restoring the current cell.

#include <kivaro/grid/TSDBGrid.h>

#include <kivaro/grid/logic/CellText.h>
#include <kivaro/grid/logic/CellValues.h>
#include <kivaro/grid/logic/KeyFilter.h>

#include <QScopeGuard>

namespace Kivaro {

using namespace Platform;
using namespace SDBGrid;

TSErrorType TSDBGrid::SetFormat(bool /*flag*/)
{
    return FormatCell(Col(), Row());
}

TSErrorType TSDBGrid::FormatCell(int col, int row)
{
    QString text = Cells(col, row);
    const TSErrorType error = FormatEntry(Column(col).Format(), text);
    SetCells(col, row, text);
    return error;
}

QString TSDBGrid::CheckDate(const QString& text, int index) const
{
    return CheckDateTime(text, index, false);
}

QString TSDBGrid::CheckTime(const QString& text, int index) const
{
    return CheckDateTime(text, index, true);
}

QString TSDBGrid::CheckDateTime(const QString& text, int index, bool time) const
{
    if (index >= ColCount())
        return QStringLiteral("Bad Column");
    if (text.isEmpty())
        return {};
    const ColumnFormat& format = Column(index < 0 ? Col() : index).Format();
    const auto canonical = format.IsTime() == time ? CanonicalDateTime(format, text) : std::nullopt;
    return canonical.value_or(QStringLiteral("Bad Format"));
}

void TSDBGrid::SetEditText(int col, int row, const QString& value)
{
    const QString text = CutToMaxLength(Column(col).Format(), Cells(col, row), value);
    if (text != value)
        InplaceEditor()->setText(text);
    TStringGrid::SetEditText(col, row, text);
}

void TSDBGrid::Remember(int col, int row)
{
    FCancelCell = {col, row};
    FCancelBuff = Cells(col, row);
    FModifyB = false;
}

void TSDBGrid::SetCancel(int col, int row)
{
    SetFormat(false);
    Remember(col, row);
    if (!FCancelBuff.isEmpty() && Column(col).Format().IsAmount())
        SetCells(col, row, UnformatNumber(FCancelBuff));
}

void TSDBGrid::GetCancel()
{
    if (Cells(FCancelCell.X, FCancelCell.Y) != FCancelBuff) {
        SetCells(FCancelCell.X, FCancelCell.Y, FCancelBuff);
        FKeyBuff = FCancelBuff;
    }
    FModifyB = false;
}

/// Undoes what `SetCancel` did to a number, for a cell that is left without being formatted.
void TSDBGrid::RestoreSeparators()
{
    const auto [col, row] = FCancelCell;
    if (Column(col).Format().IsAmount() && Cells(col, row) == QString(FCancelBuff).remove(u','))
        SetCells(col, row, FCancelBuff);
}

/// Formats the current cell, and reports it when it is in error.
bool TSDBGrid::ValidateCell()
{
    FErrorType = SetFormat(false);
    const bool blank = IsNull(Col(), Row());
    if (blank && CurrentColumn().Need() && !FNeedWaived)
        FErrorType = ergDataNeed;
    else if (blank || FErrorType == ergNone)
        return true;
    Q_EMIT OnEditError(this, Col(), Row());
    return false;
}

/// Validates the current cell, and asks the application when it has changed.
bool TSDBGrid::MayLeaveCell()
{
    bool accept = ValidateCell();
    if (accept) {
        const QString text = Cells(Col(), Row());
        const bool changed = CurrentColumn().IsNumeric()
                                 ? UnformatToFloat(text) != UnformatToFloat(FCancelBuff)
                                 : text != FCancelBuff;
        if (changed)
            Q_EMIT OnModified(this, Col(), Row(), accept);
    }
    if (!accept) {
        FDirection = crGoodCol;
        FLeaveRefused = true;
    }
    return accept;
}

/// Commits the current cell and leaves it in its formatted form.
void TSDBGrid::KeepCell()
{
    SetCancel(Col(), Row());
    SetFormat(false);
}

/// Does to the current cell all that leaving it would do, for a step that has no cell to ask for.
bool TSDBGrid::CommitCell()
{
    const auto reopen = qScopeGuard([this] { UpdateEditor(); });
    HideEditor();
    if (!MayLeaveCell())
        return false;
    KeepCell();
    return true;
}

} // namespace Kivaro
