/*
 * Writes field values as SQL literals, either from the stored field or from what a control holds.
 * The class of the field decides the form, and empty or zero values pass through `NullOr`, which
 * is handed the literal to use if null is not wanted. Strings are escaped, binary texts are
 * checked and dates are parsed before they reach the statement. An empty result means that there
 * is no literal at all, which is different from `Null()`.
 */
#include <kivaro/binding/logic/Literals.h>

#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/platform/data/Fields.h>
#include <kivaro/shared/FieldText.h>
#include <kivaro/shared/PFault.h>

#include <cmath>

namespace Kivaro::Binding {

using namespace Platform;

namespace {

/// Dates before this day, 1902-09-26, count as zero.
constexpr TDateTime FirstRealDate = 1000;

} // namespace

// Adds the outer quotes and nothing else. Quotes inside the value must already be doubled, as
// `String` does.
QString QuoteStr(const QString& value)
{
    return u'\'' + value + u'\'';
}

// Takes a copy because `remove` changes it. "1,234.5" reads as 1234.5, and a number too large for
// a finite float counts as unreadable.
std::optional<Decimal> ReadNumber(QString text)
{
    const std::optional<Decimal> number = Decimal::Parse(text.remove(u','));
    return number && std::isfinite(number->ToFloat()) ? number : std::nullopt;
}

bool IsCurrentTimeCall(const QString& text)
{
    return text.compare(u"GETDATE()", Qt::CaseInsensitive) == 0;
}

Literals::Literals(const TField& field, bool unicode, bool zeroAndNullIsNull)
    : FField(field), FClass(ClassOf(&field)), FUnicode(unicode), FZeroAndNullIsNull(zeroAndNullIsNull)
{
}

QString Literals::OfField() const
{
    if (FField.IsNull()) {
        // A null string or number is treated like an empty one, so it gives the same literal as an
        // emptied control. Null dates and bytes are written as null directly.
        const bool hasZero = FClass == FieldClass::String || FClass == FieldClass::Numeric;
        return hasZero || FClass == FieldClass::Other ? OfEmptyText() : Null();
    }
    switch (FClass) {
    case FieldClass::String:
        return String(FField.AsString());
    case FieldClass::Numeric: {
        const Decimal value = FField.AsDecimal();
        // Zero takes the same path as a null number, so the two cannot be told apart in the
        // result.
        return value.IsZero() ? OfEmptyText() : FormatFloat(u"0.####################", value);
    }
    case FieldClass::DateTime: {
        // A server's time may have finer digits than ours. A condition without them would find nothing.
        const auto& field = static_cast<const TDateTimeField&>(FField);
        const TDateTime value = field.AsDateTime();
        // The pattern ends at milliseconds. With finer digits "4567", a time that ends in ".123"
        // ends in ".1234567", followed by the zone offset, all within the quotes.
        const QString literal = Date(value, field.FinerDigits() + field.ZoneOffset());
        return value < FirstRealDate ? NullOr(literal) : literal;
    }
    case FieldClass::Binary:
    case FieldClass::Blob:
        return BytesToText(FField.AsBytes());
    default:
        return {};
    }
}

QString Literals::OfText(const QString& text) const
{
    if (FClass == FieldClass::Blob || FClass == FieldClass::Other)
        return {};
    if (text.isEmpty())
        return OfEmptyText();
    switch (FClass) {
    case FieldClass::String:
        return String(text);
    case FieldClass::Numeric:
        return NumberOrNull(ReadNumber(text).value_or(Decimal()));
    case FieldClass::DateTime:
        // The call goes out without quotes, or the server would see a string and not its own
        // clock.
        return IsCurrentTimeCall(text) ? text : DateOf(ReadDate(text));
    default:
        // Only `Binary` can arrive here, since `Blob` and `Other` have left at the top.
        return Binary(text);
    }
}

QString Literals::OfEmptyText() const
{
    if (FClass == FieldClass::String)
        return NullOr(QuoteStr({}));
    return NullOr(FClass == FieldClass::Numeric ? QStringLiteral("0") : QString());
}

QString Literals::String(QString text) const
{
    // Must precede `QuoteStr`, or the outer quotes would be doubled too: it's becomes 'it''s'.
    text.replace(u'\'', QStringLiteral("''"));
    // CR LF is replaced before the lone CR. The other way round, each CR LF would become a stored
    // break with a stray line feed behind it.
    text.replace(QStringLiteral("\r\n"), QChar(StoredLineBreak));
    // A lone line feed is no line break of a text control, so it stays as it is.
    text.replace(u'\r', StoredLineBreak);
    return AddNPrefix(QuoteStr(text));
}

QString Literals::AddNPrefix(const QString& literal) const
{
    // The N prefix marks a Unicode literal. Without it, SQL Server would convert the text to a
    // code page and could lose characters.
    return FUnicode || FField.DataType() == ftWideString ? u'N' + literal : literal;
}

QString Literals::Number(const Decimal& value)
{
    return FormatFloat(u"0.##################", value);
}

QString Literals::NumberOrNull(const Decimal& value) const
{
    // `Number` itself never gives null, so callers that must write a plain 0 use it directly.
    return value.IsZero() ? NullOr(Number(value)) : Number(value);
}

QString Literals::Date(TDateTime value, QStringView finerDigits)
{
    return QuoteStr(FormatDateTime(FullDateTimePattern, value).append(finerDigits));
}

QString Literals::DateOf(TDateTime value) const
{
    const QString text = FormatDateTime(FullDateTimePattern, value);
    const auto* field =
        FClass == FieldClass::DateTime ? static_cast<const TDateTimeField*>(&FField) : nullptr;
    // The same time as the field's is the same moment, also in the hour that daylight saving time repeats.
    const bool isFieldsTime =
        field && !field->IsNull() && FormatDateTime(FullDateTimePattern, field->AsDateTime()) == text;
    return QuoteStr(isFieldsTime ? text + field->ZoneOffset() : text);
}

TDateTime Literals::ReadDate(const QString& text) const
{
    // Day 0 in its place would overwrite the stored date without a word.
    if (const std::optional<TDateTime> value = TryStrToDateTime(text))
        return *value;
    throw PFault(QStringLiteral("%1の値(%2)は日付ではありません。").arg(FField.FieldName(), text));
}

QString Literals::Binary(const QString& text) const
{
    // The text goes into the statement without quotes, so it has to pass this check before it is
    // returned.
    if (!IsBinaryText(text))
        throw PFault(
            QStringLiteral("%1の値(%2)は0xで始まる16進数ではありません。").arg(FField.FieldName(), text));
    return text;
}

} // namespace Kivaro::Binding
