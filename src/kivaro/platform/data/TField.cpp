/*
 * Gives access to one column of a dataset's current record, without holding the value itself.
 * Reads fetch the variant from the dataset by index, and writes go to its edit buffer. Numbers and
 * dates are refused here, so a subclass that has them must override those readings.
 */
#include <kivaro/platform/data/TField.h>

#include <kivaro/platform/data/TDataSet.h>

namespace Kivaro::Platform {

TField::TField(TDataSet& dataSet, int index, TFieldDef definition)
    : FDataSet(dataSet), FIndex(index), FDefinition(std::move(definition)), FDisplayLabel(FDefinition.Name)
{
}

TField::~TField() = default;

QString TField::AsString() const
{
    return Value().toString();
}

Decimal TField::AsDecimal() const
{
    throw EDatabaseError(QStringLiteral("フィールド '%1' は数値として読めません。").arg(FieldName()));
}

TDateTime TField::AsDateTime() const
{
    throw EDatabaseError(QStringLiteral("フィールド '%1' は日付として読めません。").arg(FieldName()));
}

const QVariant& TField::Value() const
{
    return FDataSet.ValueAt(FIndex);
}

void TField::SetValue(const QVariant& value)
{
    if (ReadOnly())
        throw EDatabaseError(QStringLiteral("フィールド '%1' は変更できません。").arg(FieldName()));
    // The right side is evaluated first, so a conversion that throws leaves the buffer untouched.
    FDataSet.EditBuffer()[FIndex] = value.isNull() ? QVariant() : Converted(value);
}

} // namespace Kivaro::Platform
