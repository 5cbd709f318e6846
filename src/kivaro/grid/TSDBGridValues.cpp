// Reading and writing cells by value, era dates, and loading a row from datasets.

#include <kivaro/grid/TSDBGrid.h>

#include <kivaro/grid/logic/CellText.h>
#include <kivaro/grid/logic/CellValues.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/FieldText.h>
#include <kivaro/shared/Text.h>

namespace Kivaro {

using namespace Platform;
using namespace SDBGrid;

namespace {

/// Whether a cell makes its row a row with something in it.
bool CountsAsContent(const TGridColumn& column, const QString& cell)
{
    // Columns without `Stay` that hold a time stamp or a fixed text are ignored whatever the cell
    // contains. In a numeric column zero is no content either, so "0" and "abc" leave a row empty
    // while "1,200" does not.
    if (!column.Stay() && (column.TimeStamp() || !IsBlank(column.FixedText())))
        return false;
    return column.IsNumeric() ? UnformatToFloat(cell) != 0 : !IsBlank(cell);
}

/// The value of a column's field in the current record; empty when it has none or it cannot be read.
QString BoundText(const TGridColumn& column)
{
    const TDataSet* dataSet = column.DataSet();
    const TField* field = dataSet && dataSet->Active() ? dataSet->FindField(column.FieldName()) : nullptr;
    if (!field || IsBlank(column.FieldName()))
        return {};
    try {
        // Goes through the date value, so that the text has the column's own pattern however the
        // database would print the field.
        if (const QStringView pattern = PatternOf(column.NumericType()); !pattern.isEmpty())
            return FormatDateTimeIfValid(pattern, field->AsDateTime());
        if (field->DataType() == ftBytes || field->DataType() == ftVarBytes)
            return FieldValueToText(dataSet, column.FieldName());
        return field->AsString();
    } catch (const Exception&) {
        // One unreadable field yields an empty text, and SetDatabase can carry on with the
        // remaining columns.
        return {};
    }
}

} // namespace

// Searches the columns' Text() without regard to case, whereas GetFieldNameIndex wants an exact
// FieldName(). The first match wins. The -1 for an unknown name may be passed straight to the
// accessors by index, where Objection turns it into InvalidFieldName.
int TSDBGrid::GetFieldIndex(const QString& field) const
{
    for (int col = 0; col < FGridColumns->Count(); ++col) {
        if (Column(col).Text().compare(field, Qt::CaseInsensitive) == 0)
            return col;
    }
    return -1;
}

int TSDBGrid::GetFieldNameIndex(const QString& field) const
{
    for (int col = 0; col < FGridColumns->Count(); ++col) {
        if (Column(col).FieldName() == field)
            return col;
    }
    return -1;
}

TGridColumn* TSDBGrid::GetColumn(const QString& field) const
{
    const int col = GetFieldIndex(field);
    return col >= 0 ? FGridColumns->Items(col) : nullptr;
}

bool TSDBGrid::IsNull(int col, int row) const
{
    return IsBlank(Cells(col, row));
}

bool TSDBGrid::IsGridNull(int row)
{
    // A connected handler decides alone. It gets `row` as the caller passed it, possibly negative,
    // and a handler that leaves `null` untouched makes the row count as filled.
    if (Assigned(&TSDBGrid::OnCheckRowIsNull)) {
        bool null = false;
        Q_EMIT OnCheckRowIsNull(this, row, null);
        return null;
    }
    row = RowOrCurrent(row);
    for (int col = FixedCols(); col < ColCount(); ++col) {
        if (CountsAsContent(Column(col), Cells(col, row)))
            return false;
    }
    // Finding no content is not enough: a row that is no data row, such as a title, is not
    // reported as null.
    return IsDataRow(row);
}

bool TSDBGrid::IsGridEmpty()
{
    for (int row = FixedRows(); row < RowCount(); ++row) {
        if (!IsGridNull(row))
            return false;
    }
    return true;
}

// Returns the same FCell each time, so a further call also redirects the pointers handed out
// earlier. Finish with one cell before asking for the next. A row out of range means the current
// one.
TCellData* TSDBGrid::GetCellData(int col, int row)
{
    FCell.SetCol(col);
    FCell.SetRow(row >= 0 && row < RowCount() ? row : Row());
    return &FCell;
}

TCellData* TSDBGrid::GetCellDataAs(const QString& field, int row)
{
    const int col = GetFieldIndex(field);
    return col >= 0 ? GetCellData(col, row) : nullptr;
}

/// Why the accessors cannot reach a cell, or nothing. Turns a negative `row` into the current one.
QString TSDBGrid::Objection(int col, int& row) const
{
    // Callers must use `row` only after this call, since a negative value is replaced here. The
    // row is judged before the column, so InvalidRow wins when both are wrong.
    row = RowOrCurrent(row);
    if (row == 0 || row >= RowCount())
        return InvalidRow;
    return col < 0 ? InvalidFieldName : QString();
}

/// Gives a cell to `reader` and keeps its report.
template <class Reader>
auto TSDBGrid::Read(int col, int row, Reader reader)
{
    // Objection also corrects `row` here, before Cells reads it below. If it objects, the reader
    // is not called and the value stays at its default.
    std::invoke_result_t<Reader, ColumnFormat, QString> reading{{}, Objection(col, row)};
    if (reading.Report.isEmpty())
        reading = reader(Column(col).Format(), Cells(col, row));
    // Overwritten by each read, successful or not, which is why the Get methods copy it right
    // after their own read.
    FFormatResult = reading.Report;
    return reading.Value;
}

Currency TSDBGrid::CurrencyAt(int col, int row)
{
    return Read(col, row, ReadCurrency);
}

Extended TSDBGrid::FloatAt(int col, int row)
{
    return Read(col, row, ReadFloat);
}

qint64 TSDBGrid::IntegerAt(int col, int row, const QString& rounding)
{
    return Read(col, row, [&](const ColumnFormat& format, const QString& cell) {
        return ReadInteger(format, cell, rounding);
    });
}

TDateTime TSDBGrid::DateAt(int col, int row)
{
    return Read(col, row, [&](const ColumnFormat& format, const QString& cell) {
        return ReadDate(format, cell, FGStrings, Column(col).Mask());
    });
}

QString TSDBGrid::TextAt(int col, int row) const
{
    // Being const, this leaves FFormatResult alone; the objection itself comes back in place of
    // the cell's text.
    const QString objection = Objection(col, row);
    return objection.isEmpty() ? ReadText(Column(col).Format(), Cells(col, row)) : objection;
}

Currency TSDBGrid::GetCurrency(const QString& field, int row, QString& unFormat)
{
    const Currency value = CurrencyAt(GetFieldIndex(field), row);
    unFormat = FFormatResult;
    return value;
}

Extended TSDBGrid::GetFloat(const QString& field, int row, QString& unFormat)
{
    const Extended value = FloatAt(GetFieldIndex(field), row);
    unFormat = FFormatResult;
    return value;
}

int TSDBGrid::GetInteger(const QString& field, int row, QString& unFormat)
{
    // `unFormat` works both ways: it goes in as the name of the rounding, such as "TRUNC" or
    // "ROUNDUP", and comes out as the report. A caller reading in a loop has to set it anew each
    // time.
    const qint64 value = IntegerAt(GetFieldIndex(field), row, unFormat);
    unFormat = FFormatResult;
    return static_cast<int>(value);
}

TDateTime TSDBGrid::GetDate(const QString& field, int row, QString& unFormat)
{
    const TDateTime value = DateAt(GetFieldIndex(field), row);
    unFormat = FFormatResult;
    return value;
}

QString TSDBGrid::GetField(const QString& field, int row) const
{
    return TextAt(GetFieldIndex(field), row);
}

/// What the program writes into the current cell is committed at once.
void TSDBGrid::WriteCell(int col, int row, const QString& text)
{
    SetCells(col, row, text);
    if (col == Col() && row == Row())
        SetCancel(col, row);
}

// Returns the text as stored, which can differ from `value`, or else a message; with a message the
// cell keeps its old text.
QString TSDBGrid::SetTextAt(int col, int row, const QString& value)
{
    if (QString objection = Objection(col, row); !objection.isEmpty())
        return objection;
    const ColumnFormat& format = Column(col).Format();
    const std::optional<QString> text = TextOfText(format, value);
    if (!text)
        return format.IsDate() ? InvalidDateFormat : InvalidTimeFormat;
    WriteCell(col, row, *text);
    if (InplaceEditor())
        InplaceEditor()->SetModified(false);
    return *text;
}

QString TSDBGrid::SetNumberAt(int col, int row, const Decimal& value)
{
    if (QString objection = Objection(col, row); !objection.isEmpty())
        return objection;
    // Nothing comes back for a column that is not numeric or a value that is not finite, and the
    // cell is then left as it was.
    const std::optional<QString> text = TextOfNumber(Column(col).Format(), value);
    if (!text)
        return InvalidValueField;
    SetCells(col, row, *text);
    // Refreshes the current cell whichever cell was written, where WriteCell does so only for the
    // current one.
    SetCancel(Col(), Row());
    return *text;
}

QString TSDBGrid::SetField(const QString& field, int row, const QString& value)
{
    return SetTextAt(GetFieldIndex(field), row, value);
}

QString TSDBGrid::SetValueField(const QString& field, int row, Currency value)
{
    return SetNumberAt(GetFieldIndex(field), row, value);
}

QString TSDBGrid::GetIndexedField(const QString& field, int row, int index) const
{
    const int col = GetFieldIndex(field);
    if (QString objection = Objection(col, row); !objection.isEmpty())
        return objection;
    // Indexes start at 0. With ';' as FWordWrapChar, the cell "a;b" gives "b" for index 1 and
    // InvalidIndex for index 2.
    return SplitText(Cells(col, row), {&FWordWrapChar, 1}).value(index, InvalidIndex);
}

QString TSDBGrid::SetIndexedField(const QString& field, const QString& data, int row, int index)
{
    const int col = GetFieldIndex(field);
    if (QString objection = Objection(col, row); !objection.isEmpty())
        return objection;
    const std::optional<QString> text = WithSubValue(Cells(col, row), FWordWrapChar, index, data);
    if (!text)
        return InvalidIndex;
    WriteCell(col, row, *text);
    // The result is the new sub-value, not the whole text of the cell.
    return data;
}

QString TSDBGrid::SetDatabase(int row)
{
    // Asked once before the loop, so that a negative `row` is settled and each column writes to
    // the same row.
    if (QString objection = Objection(0, row); !objection.isEmpty())
        return objection;
    for (int col = 0; col < FGridColumns->Count(); ++col)
        SetTextAt(col, row, BoundText(Column(col)));
    return {};
}

void TSDBGrid::SetGStrings(const QStringList& value)
{
    FGStrings = EraTable(value);
    // Cells are painted with this table, so those on screen have to be drawn again.
    Invalidate();
}

QString TSDBGrid::DateToWareki(TDateTime dt) const
{
    return FGStrings.DigitsOf(dt);
}

TDateTime TSDBGrid::WarekiToDate(QString& dt, const QString& mask) const
{
    const auto date = FGStrings.Read(dt, TrimmedView(mask));
    // `dt` is replaced by the text that was read only on success; after NoWareki it is unchanged.
    if (!date)
        return NoWareki;
    dt = date->Text;
    return date->Date;
}

} // namespace Kivaro
