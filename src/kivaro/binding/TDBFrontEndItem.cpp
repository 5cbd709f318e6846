#include <kivaro/binding/TDBFrontEndItem.h>

#include <kivaro/binding/BoundControls.h>
#include <kivaro/binding/TDBFrontEnd.h>
#include <kivaro/binding/adapters/ControlAdapter.h>
#include <kivaro/binding/logic/SqlText.h>

#include <QAbstractButton>

namespace Kivaro {

using namespace Binding;
using namespace Platform;

TDBFrontEnd* TDBFrontEndItem::FrontEnd() const
{
    return static_cast<TDBFrontEnd*>(Owner());
}

void TDBFrontEndItem::SetControl(QWidget* control)
{
    if (control != Control())
        FShown.clear();
    FControl.Set(control);
}

void TDBFrontEndItem::SetFieldName(const QString& name)
{
    FFieldName = TrimFull(name);
    ForgetFound();
    // A stored item brings its own format and control.
    if (Loading() || FFieldName.isEmpty() || !FrontEnd() || !FrontEnd()->HasOpenDataSet())
        return;
    SetField(Field());
    if (!Control())
        SetControl(FrontEnd()->FindBoundControl(FFieldName));
}

TField* TDBFrontEndItem::Field() const
{
    const TDataSet* dataSet = FrontEnd() && !FFieldName.isEmpty() ? FrontEnd()->DataSet() : nullptr;
    if (!dataSet)
        return nullptr;
    if (FFoundInFields != dataSet->FieldsSerial()) {
        FFoundField = dataSet->FindField(FFieldName);
        FFoundInFields = dataSet->FieldsSerial();
    }
    return FFoundField;
}

void TDBFrontEndItem::ForgetFound()
{
    FFoundField = nullptr;
    FFoundInFields = 0;
    FGroup = nullptr;
    FGroupInBound = 0;
}

void TDBFrontEndItem::SetField(const TField* field)
{
    if (field)
        FDisplayFormat = DefaultDisplayFormat(*field);
}

QString TDBFrontEndItem::GetDisplayName() const
{
    return FText.isEmpty() ? TCollectionItem::GetDisplayName() : FText;
}

void TDBFrontEndItem::Assign(const QObject* source)
{
    const auto* item = qobject_cast<const TDBFrontEndItem*>(source);
    if (!item)
        return TCollectionItem::Assign(source);

    Tags::operator=(*item);
    FControl = item->FControl;
    FDisplayFormat = item->FDisplayFormat;
    FFieldName = item->FFieldName;
    ForgetFound();
    FText = item->FText;
    FValuesSeparator = item->FValuesSeparator;
    FIntegerType = item->FIntegerType;
    FIndexOffset = item->FIndexOffset;
    FTag = item->FTag;
    FFetchOnly = item->FFetchOnly;
    FUnicode = item->FUnicode;
    FZeroAndNullIsNull = item->FZeroAndNullIsNull;
    FShown.clear();
}

std::unique_ptr<ControlAdapter> TDBFrontEndItem::Adapter(int row) const
{
    const BoundControls& bound = FrontEnd()->Bound();
    if (FGroupInBound != bound.Serial()) {
        FGroup = bound.Named(FFieldName);
        FGroupInBound = bound.Serial();
    }
    return CreateAdapter(*this, BoundControls::Group(FGroup), row);
}

void TDBFrontEndItem::Fetch(int row)
{
    const TField* field = Field();
    const FieldValue value = FieldValue::Of(field, FDisplayFormat, FrontEnd()->FThresholdDate);
    const QVariant stored = field ? field->Value() : QVariant();
    if (const auto adapter = Adapter(row)) {
        adapter->Show(value);
        if (const std::optional<QString> state = adapter->State())
            FShown.insert_or_assign(adapter->Row(), Shown{stored, *state});
    }
}

/// For when every item has been fetched. A later one may have taken the mark from this one's radio button,
/// which is no change that the user has made.
void TDBFrontEndItem::FinishFetch()
{
    const auto* button = qobject_cast<QAbstractButton*>(Control());
    if (!button || FShown.empty() || !(button->autoExclusive() || button->group()))
        return;
    if (const auto adapter = Adapter(0))
        FShown[adapter->Row()].State = adapter->State().value_or(QString());
}

QString TDBFrontEndItem::SQLString() const
{
    const TField* field = Field();
    return field ? Literals(*field, FUnicode, FZeroAndNullIsNull).OfField() : QString();
}

QString TDBFrontEndItem::SQLStringNew() const
{
    const auto adapter = Valid() ? Adapter(FrontEnd()->Row()) : nullptr;
    if (!adapter)
        return {};
    QString literal;
    const auto read = [&] { literal = adapter->Literal(Literals(*Field(), FUnicode, FZeroAndNullIsNull)); };
    if (adapter->IsSplit())
        FrontEnd()->Reporting(read, QStringLiteral("GetSplitField - "));
    else
        read();
    return literal;
}

/// Whether the control holds just what `Fetch` made of the field's present value. Any row's entry will do,
/// because a grid's rows may have moved since.
bool TDBFrontEndItem::Untouched() const
{
    const auto adapter = Adapter(FrontEnd()->Row());
    const std::optional<QString> state = adapter ? adapter->State() : std::nullopt;
    if (!state)
        return false;
    const Shown now{Field()->Value(), *state};
    return std::ranges::any_of(FShown, [&](const auto& shown) { return shown.second == now; });
}

/// Nothing when `Post` passes the item over.
std::optional<QString> TDBFrontEndItem::LiteralToPost(bool inserting) const
{
    if (FFetchOnly || !Valid())
        return std::nullopt;
    if (Field()->IsNull() && !FZeroAndNullIsNull)
        return SQLStringNew();
    // The control may have cut, rounded or refused the value. That is no change that the user has made.
    if (!inserting && Untouched())
        return std::nullopt;
    const QString literal = SQLStringNew();
    // With ZeroAndNullIsNull a time of day reads as null, which would hide that the user has erased it.
    const bool erased = !inserting && literal == Literals::Null() && !Field()->IsNull() &&
                        ClassOf(Field()) == FieldClass::DateTime;
    return erased || literal != SQLString() ? std::optional(literal) : std::nullopt;
}

} // namespace Kivaro

#include "moc_TDBFrontEndItem.cpp"
