/*
 * Turns a dataset field into a `FieldValue` that controls can show. `ClassOf` sorts the field by
 * its C++ type, and `FieldValue::Of` then fills the typed member for that class along with the
 * display text. Controls with types of their own take the typed member, the others the text.
 */
#include <kivaro/binding/logic/FieldValue.h>

#include <kivaro/platform/conversions/Format.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/shared/FieldText.h>

namespace Kivaro::Binding {

using namespace Platform;

namespace {

QString DateText(TDateTime value, QString displayFormat)
{
    if (displayFormat.isEmpty())
        return FormatDateTime(FullDateTimePattern, value);
    // A format can spell a line break as a backslash and a letter. These two characters become the
    // real control character before the date is formatted.
    displayFormat.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
    displayFormat.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    return FormatDateTime(displayFormat, value);
}

} // namespace

// A null pointer fails every cast and so ends as `Other`. The first match decides, so a field that
// fits several of these types gets the class tested earliest.
FieldClass ClassOf(const TField* field)
{
    if (dynamic_cast<const TStringField*>(field))
        return FieldClass::String;
    if (dynamic_cast<const TNumericField*>(field))
        return FieldClass::Numeric;
    if (dynamic_cast<const TDateTimeField*>(field))
        return FieldClass::DateTime;
    if (dynamic_cast<const TBinaryField*>(field))
        return FieldClass::Binary;
    return dynamic_cast<const TBlobField*>(field) ? FieldClass::Blob : FieldClass::Other;
}

QString DefaultDisplayFormat(const TField& field)
{
    const QString& own = field.DisplayFormat();
    switch (ClassOf(&field)) {
    case FieldClass::String:
        return QStringLiteral("%s");
    case FieldClass::Numeric:
        // Differs from the fallback in `FieldValue::Of`, which has a "0" before the point and
        // applies when the item's format is empty.
        return own.isEmpty() ? QStringLiteral("#.##################") : own;
    case FieldClass::DateTime:
        return own.isEmpty() ? FullDateTimePattern.toString() : own;
    default:
        return {};
    }
}

FieldValue FieldValue::Of(const TField* field, const QString& displayFormat, TDateTime threshold)
{
    FieldValue value;
    value.Class = ClassOf(field);
    value.IsNull = !field || field->IsNull();
    // No branch that reads the field can meet a null pointer, since a missing field is of class
    // `Other`.
    switch (value.Class) {
    case FieldClass::String:
        // The reverse of what `Literals::String` does when it writes. `PlainText` stays free of
        // the display format, so `Integer` can still read the number.
        value.PlainText = field->AsString().replace(StoredLineBreak, QStringLiteral("\r\n"));
        value.Text = displayFormat.isEmpty() ? value.PlainText : Format(displayFormat, {value.PlainText});
        break;
    case FieldClass::Numeric:
        value.Number = field->AsDecimal();
        value.Text = FormatFloat(
            displayFormat.isEmpty() ? QStringLiteral("0.##################") : displayFormat, value.Number);
        break;
    case FieldClass::DateTime:
        value.DateTime = field->AsDateTime();
        // Only the text is held back. `DateTime` is filled regardless, and a control for times
        // relies on that for a time on day 0.
        if (!value.IsNull && value.DateTime >= threshold)
            value.Text = DateText(value.DateTime, displayFormat);
        break;
    case FieldClass::Binary:
    case FieldClass::Blob:
        value.Bytes = field->AsBytes();
        value.Text = FieldValueToText(*field);
        break;
    case FieldClass::Other:
        break;
    }
    return value;
}

std::optional<qint64> FieldValue::Integer() const
{
    // A string that spells no whole number gives nothing, whereas a numeric value loses its
    // fraction: 3.7 becomes 3.
    return Class == FieldClass::String ? TryStrToInt64(PlainText) : Trunc(Number.ToFloat());
}

} // namespace Kivaro::Binding
