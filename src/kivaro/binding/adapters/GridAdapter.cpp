// One cell of the data-entry grid.
#include <kivaro/binding/adapters/ControlAdapter.h>

#include <kivaro/grid/TSDBGrid.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/PFault.h>

namespace Kivaro::Binding {

namespace {

// The column is found once, from the field name, while the row can still change in `Show`.
// `Column()` and `Cell()` dereference what the grid hands out, so the methods check `FCol` before
// they call them.
class GridAdapter : public ControlAdapter
{
public:
    // A negative row means the grid's current one. It is read once here, so a later move of the
    // cursor does not redirect the adapter.
    GridAdapter(TSDBGrid& grid, const TDBFrontEndItem& item, int row)
        : FGrid(grid),
          FItem(item),
          FCol(grid.GetFieldNameIndex(item.FieldName())),
          FRow(row < 0 ? grid.Row() : row)
    {
    }

    void Show(const FieldValue& value) override
    {
        if (!IsFilled())
            return;
        FRow = Cell().GetRow(); // for a row beyond the grid, the cursor takes the current one
        if (Column().IsDateTime())
            Cell().SetAsString({}); // such a column keeps its old text when it rejects a new one

        // A date column gets its text here when the value has nothing to show as a date or time,
        // which for a date before the threshold is an empty text.
        if (!Column().IsDateTime() || !value.ShowsAsDateTime(Column().Format().IsTime()))
            Cell().SetAsString(value.Text);
        else if (Column().NumericType() == ntgWareki)
            Cell().SetAsString(FGrid.DateToWareki(value.DateTime));
        else
            Cell().SetAsDateTime(value.DateTime);
    }

    QString Literal(const Literals& literals) override
    {
        // Narrower than `IsFilled`: column 0 is never filled or watched for changes, but its value
        // can still be read.
        if (FCol < 0)
            return {};
        if (!IsDataRow())
            throw PFault(
                QStringLiteral("%1の行(%2)はﾃﾞｰﾀ行ではありません。").arg(FItem.FieldName()).arg(FRow));

        const QString text = Cell().AsString();
        // A GETDATE() call stays a text, because `OfText` passes it on for the server to evaluate.
        if (literals.Class() != FieldClass::DateTime || !Column().IsDateTime() || IsCurrentTimeCall(text))
            return literals.OfText(text);
        if (Platform::IsBlank(text))
            return literals.OfText({});
        const Platform::TDateTime value = Cell().AsDateTime();
        if (FGrid.FormatResult() == u"Invalid Format")
            RefuseInvalidText(FItem, text);
        return literals.DateOf(value);
    }

    std::optional<QString> State() const override
    {
        if (!IsFilled() || !IsDataRow())
            return std::nullopt;
        return Column().IsNumeric() ? NumberState(Cell().AsString()) : Cell().AsString();
    }

    int Row() const override { return FRow; }

private:
    /// The first column is the application's, usually for the row numbers.
    bool IsFilled() const { return FCol > 0; }
    // Row 0 never counts as data, even in a grid without fixed rows. With one fixed row and a row
    // count of 5, rows 1 to 4 qualify.
    bool IsDataRow() const { return FRow >= qMax(FGrid.FixedRows(), 1) && FRow < FGrid.RowCount(); }
    const TGridColumn& Column() const { return *FGrid.GridColumns()->Items(FCol); }
    TCellData& Cell() const { return *FGrid.GetCellData(FCol, FRow); }

    TSDBGrid& FGrid;
    const TDBFrontEndItem& FItem;
    int FCol;
    int FRow;
};

} // namespace

std::unique_ptr<ControlAdapter> CreateGridAdapter(QWidget* control, const TDBFrontEndItem& item, int row)
{
    auto* grid = qobject_cast<TSDBGrid*>(control);
    return grid ? std::make_unique<GridAdapter>(*grid, item, row) : nullptr;
}

} // namespace Kivaro::Binding
