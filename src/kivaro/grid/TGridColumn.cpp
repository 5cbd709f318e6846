#include <kivaro/grid/TGridColumn.h>

#include <kivaro/grid/logic/EraTable.h>
#include <kivaro/platform/Services.h>
#include <kivaro/platform/canvas/Fonts.h>

#include <QScopedValueRollback>

namespace Kivaro {

using namespace Platform;

namespace {

bool InSetAutoSize = false;

/// Several heights read as one size, so setting the present size must not touch the height.
int HeightForSize(int size, int presentHeight)
{
    return size == FontHeightToSize(presentHeight) ? presentHeight : FontSizeToHeight(size);
}

/// The `double` 99.99 lies a little below the cell text "99.99", which it would turn away as a maximum.
Extended AsWritten(Extended value)
{
    return Decimal(value).ToFloat();
}

} // namespace

void TGridColumn::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TGridColumn*>(source);
    if (!other) {
        TCollectionItem::Assign(source);
        return;
    }
    SetAlignment(other->Alignment());
    SetAutoSelect(other->AutoSelect());
    SetAutoSequence(other->AutoSequence());
    SetAutoSize(false);
    SetCellColor(other->CellColor());
    SetCellFontColor(other->CellFontColor());
    SetCellFontHeight(other->CellFontHeight());
    SetCharCase(other->CharCase());
    SetCharTypes(other->CharTypes());
    FDataSet = other->FDataSet;
    SetExitKeys(other->ExitKeys());
    SetFixedFontColor(other->FixedFontColor());
    SetFixedFontHeight(other->FixedFontHeight());
    SetFixedText(other->FixedText());
    SetFontColor(other->FontColor());
    SetFontHeight(other->FontHeight());
    SetfpLength(other->fpLength());
    SetImeMode(other->ImeMode());
    SetLookup(other->Lookup());
    SetNumericType(other->NumericType());
    SetMaxLength(other->MaxLength());
    SetMaxValue(other->MaxValue());
    SetMinValue(other->MinValue());
    SetNeed(other->Need());
    SetStay(other->Stay());
    SetText({});
    SetTimeStamp(other->TimeStamp());
    SetTitleAlignment(other->TitleAlignment());
    SetWidth(other->Width());
    SetWordWrap(other->WordWrap());
    SetZeroDisp(other->ZeroDisp());
}

QString TGridColumn::GetDisplayName() const
{
    return FText.isEmpty() ? TCollectionItem::GetDisplayName() : FText;
}

int TGridColumn::FontSize() const
{
    return FontHeightToSize(FFontHeight);
}

void TGridColumn::SetFontSize(int value)
{
    SetFontHeight(HeightForSize(value, FFontHeight));
}

int TGridColumn::CellFontSize() const
{
    return FontHeightToSize(FCellFontHeight);
}

void TGridColumn::SetCellFontSize(int value)
{
    SetCellFontHeight(HeightForSize(value, FCellFontHeight));
}

int TGridColumn::FixedFontSize() const
{
    return FontHeightToSize(FFixedFontHeight);
}

void TGridColumn::SetFixedFontSize(int value)
{
    SetFixedFontHeight(HeightForSize(value, FFixedFontHeight));
}

void TGridColumn::SetAutoSize(bool value)
{
    if (value == FAutoSize || InSetAutoSize)
        return;
    const QScopedValueRollback guard(InSetAutoSize, true);
    for (int i = 0; Collection() && i < Collection()->Count(); ++i)
        static_cast<TGridColumn*>(Collection()->Item(i))->FAutoSize = false;
    FAutoSize = value;
    if (!Designing())
        Changed(false);
}

// A column that has lost its type keeps its decimals, which the rules would not give back to it.
void TGridColumn::SetfpLength(int value)
{
    if (Loading() && NumericType() == ntgDontCare)
        FFormat.fpLength = std::clamp(value, 0, SDBGrid::ColumnFormat::MostDecimals);
    else
        FFormat.SetfpLength(value);
}

// Likewise the characters depend on the types that the column has had, so a stored set is taken whole.
void TGridColumn::SetCharTypes(TSCharTypes value)
{
    if (Loading())
        FFormat.CharTypes = value;
    else
        FFormat.SetCharTypes(value);
}

// The designer's narrower range is for what is typed there. Opening a form must not lose a stored limit.
void TGridColumn::SetMaxValue(Extended value)
{
    value = AsWritten(value);
    if (value == MaxValue())
        return;
    const QString objection = FFormat.SetMaxValue(value, Designing() && !Loading());
    if (objection.isEmpty())
        Changed(false);
    else
        ShowMessage(objection);
}

void TGridColumn::SetMinValue(Extended value)
{
    value = AsWritten(value);
    if (value == MinValue())
        return;
    const QString objection = FFormat.SetMinValue(value, Designing() && !Loading());
    if (!objection.isEmpty())
        ShowMessage(objection);
}

void TGridColumn::SetStay(bool value)
{
    if (StoreIfChanged(FStay, value) && FStay)
        SetAndNotify(FFixedText, QString());
}

QString TGridColumn::MaskOriginal() const
{
    return SDBGrid::EraTable::DefaultPattern.toString();
}

} // namespace Kivaro

#include "moc_TGridColumn.cpp"
