/*
 * Turns database fields into display text, choosing the form by the field's type; the overload
 * that takes a name finds the field and hands it to the other.
 */
#include <kivaro/shared/FieldText.h>

namespace Kivaro {

using namespace Platform;

QString BytesToText(const QByteArray& bytes)
{
    return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex().toUpper());
}

QString FieldValueToText(const TField& field)
{
    if (field.IsNull())
        return {};
    switch (field.DataType()) {
    case ftString:
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftAutoInc:
    case ftLargeint:
        return field.AsString();
    case ftBytes:
        return BytesToText(field.AsBytes());
    default:
        return {};
    }
}

QString FieldValueToText(const TDataSet* dataSet, const QString& fieldName)
{
    // The order of the tests matters: a null dataset is not dereferenced, and no field is looked
    // up at `Eof`.
    const TField* field = dataSet && !dataSet->Eof() ? dataSet->FindField(fieldName) : nullptr;
    return field ? FieldValueToText(*field) : QString();
}

} // namespace Kivaro
