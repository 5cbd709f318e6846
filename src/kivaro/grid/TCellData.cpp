#include <kivaro/grid/TCellData.h>

#include <kivaro/grid/TSDBGrid.h>
#include <kivaro/grid/logic/CellText.h>
#include <kivaro/grid/logic/CellValues.h>

namespace Kivaro {

using namespace Platform;
using namespace SDBGrid;

namespace {

int IndexWithin(int index, int count)
{
    return index >= 0 && index < count ? index : -1;
}

} // namespace

TCellData::TCellData(TSDBGrid* grid) : FSDBGrid(grid), FCol(grid->Col()), FRow(grid->Row()) {}

int TCellData::GetCol() const
{
    return IndexWithin(FCol, FSDBGrid->GridColumns()->Count());
}

void TCellData::SetCol(int value)
{
    FCol = IndexWithin(value, FSDBGrid->GridColumns()->Count());
}

int TCellData::GetRow() const
{
    return IndexWithin(FRow, FSDBGrid->RowCount());
}

void TCellData::SetRow(int value)
{
    FRow = IndexWithin(value, FSDBGrid->RowCount());
}

QString TCellData::AsString() const
{
    return IsInside() ? FSDBGrid->TextAt(FCol, FRow) : QString();
}

void TCellData::SetAsString(const QString& value)
{
    if (IsInside())
        FSDBGrid->SetTextAt(FCol, FRow, value);
}

Currency TCellData::AsCurrency() const
{
    return IsInside() ? FSDBGrid->CurrencyAt(FCol, FRow) : Currency();
}

void TCellData::SetAsCurrency(Currency value)
{
    Write(value);
}

Extended TCellData::AsFloat() const
{
    return IsInside() ? FSDBGrid->FloatAt(FCol, FRow) : 0;
}

void TCellData::SetAsFloat(Extended value)
{
    // A value too large for an amount is written as it is.
    const std::optional<Currency> amount = Currency::FromFloat(value);
    Write(amount ? Decimal(*amount) : Decimal(value));
}

qint64 TCellData::AsInteger() const
{
    return IsInside() ? FSDBGrid->IntegerAt(FCol, FRow, {}) : 0;
}

void TCellData::SetAsInteger(qint64 value)
{
    Write(value);
}

TDateTime TCellData::AsDateTime() const
{
    return IsInside() ? FSDBGrid->DateAt(FCol, FRow) : EmptyDate;
}

void TCellData::SetAsDateTime(TDateTime value)
{
    if (!IsInside())
        return;
    const ColumnFormat& format = FSDBGrid->Column(FCol).Format();
    if (format.IsNumeric())
        SetAsFloat(format.IsDecimal() ? value : TruncFraction(value));
    else if (format.NumericType == ntgDontCare)
        SetAsString(FormatDateTime(u"yyyy/mm/dd hh:nn:ss", value));
    else if (format.NumericType != ntgWareki)
        SetAsString(FormatDateTime(PatternOf(format.NumericType), value));
}

void TCellData::Write(const Decimal& value)
{
    if (IsInside())
        FSDBGrid->SetNumberAt(FCol, FRow, value);
}

} // namespace Kivaro
