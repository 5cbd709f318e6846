/*
 * Decides in which form each family of fields keeps its values, and reads them back from that
 * form. The `Converted` overrides run as values come in, so the accessors can tell from the type
 * of the stored variant what it holds. A date is a plain number unless it has finer digits or a
 * zone offset, which only a text can carry. Numbers stay integers, doubles or decimal text
 * depending on the field's type. Text that cannot be read as the wanted type throws
 * `EConvertError`, while blank text counts as zero.
 */
#include <kivaro/platform/data/Fields.h>

#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace Kivaro::Platform {

namespace {

/// A blank text counts as zero.
Decimal NumberOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    default:
        break;
    }
    // The type id of `Currency` is assigned at run time, so it cannot be a `case` label above.
    if (value.metaType() == QMetaType::fromType<Currency>())
        return value.value<Currency>();
    const QString text = value.toString();
    if (const std::optional<Decimal> number = IsBlank(text) ? Decimal() : Decimal::Parse(text))
        return *number;
    throw EConvertError(QStringLiteral("'%1' は数値ではありません。").arg(text));
}

/// The decimal number that a double was made from. SQLite now and then misses the nearest double by one.
Decimal AsWritten(double value)
{
    const Decimal number = value;
    // Keeps 15 significant digits, the number that a double carries reliably: 1234.5 has point 4
    // and is rounded to 11 decimals.
    const Decimal shorter = number.Rounded(std::numeric_limits<double>::digits10 - number.Point());
    const auto nearest = static_cast<double>(shorter.ToFloat());
    // Holds when both doubles are equal or direct neighbours. 0.30000000000000004 is one step from
    // 0.3 and becomes 0.3; a value further from its short form keeps all its digits.
    return std::nextafter(value, nearest) == nearest ? shorter : number;
}

/// "13:05:09.123+09" as "13:05:09.123" and "+09": the offset from UTC that a server writes after a time.
std::pair<QStringView, QStringView> SplitZone(QStringView text)
{
    // The colon and two digits before the sign keep the "-05" of "2012-04-05" from being taken for
    // an offset.
    static const QRegularExpression zoned(QStringLiteral(R"(:\d\d(?:\.\d+)?([+-]\d\d(?::?\d\d){0,2})$)"));
    const QRegularExpressionMatch match = zoned.match(text);
    const qsizetype zone = match.hasMatch() ? match.capturedStart(1) : text.size();
    // Both views point into the caller's text, which must outlive them. Without an offset the
    // second one is empty.
    return {text.first(zone), text.sliced(zone)};
}

/// A blank text counts as day 0.
TDateTime DateTimeOf(const QString& text)
{
    if (const std::optional<TDateTime> value = IsBlank(text) ? 0 : ReadStoredDateTime(text))
        return *value;
    throw EConvertError(QStringLiteral("'%1' は日付や時刻ではありません。").arg(text));
}

/// The digits after the seconds' first three decimals, without trailing zeros.
QStringView FinerDigitsOf(QStringView text)
{
    const qsizetype point = text.lastIndexOf(u'.');
    // A point counts only after a colon, so that the one in "2012.04.05" does not start a
    // fraction.
    if (point < 0 || !text.first(point).contains(u':'))
        return {};
    QStringView digits = text.sliced(point + 1);
    digits =
        digits.first(std::ranges::find_if_not(digits, [](QChar c) { return c.isDigit(); }) - digits.begin());
    // Zeros go before the length is checked: "13:05:09.120000" leaves "12" and yields nothing,
    // while ".123400" yields "4".
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits.size() > 3 ? digits.sliced(3) : QStringView();
}

} // namespace

std::optional<TDateTime> ReadStoredDateTime(const QString& text)
{
    // Our own form is tried first, on a copy with slashes. The ISO reader then needs the original
    // text with its hyphens.
    if (const std::optional<TDateTime> value = TryStrToDateTime(QString(text).replace(u'-', u'/')))
        return value;
    const QDateTime value = QDateTime::fromString(text, Qt::ISODateWithMs);
    return value.isValid() ? std::optional(FromQDateTime(value)) : std::nullopt;
}

Decimal TStringField::AsDecimal() const
{
    return NumberOf(Value());
}

TDateTime TStringField::AsDateTime() const
{
    return DateTimeOf(AsString());
}

QVariant TStringField::Converted(const QVariant& value) const
{
    return value.toString();
}

QString TNumericField::AsString() const
{
    // Without this test a null would read as "0", because `NumberOf` takes blank text for zero.
    return IsNull() ? QString() : FloatToStr(AsDecimal());
}

Decimal TNumericField::AsDecimal() const
{
    return NumberOf(Value());
}

QVariant TNumericField::Converted(const QVariant& value) const
{
    // A double meant for a decimal or integer column carries binary noise, which `AsWritten`
    // removes. An `ftFloat` column keeps the double as it is.
    const bool wasDecimal = value.typeId() == QMetaType::Double && DataType() != ftFloat;
    const Decimal number = wasDecimal ? AsWritten(value.toDouble()) : NumberOf(value);
    if (DataType() == ftFloat || !number.IsFinite())
        return static_cast<double>(number.ToFloat());
    // SQLite lets an integer column hold a fraction. It is kept rather than rounded away.
    const bool isInteger = DataType() != ftBCD && DataType() != ftCurrency && number.Decimals() == 0;
    // In an integer column 12 is kept as a `qint64` and 12.5 as the text "12.5". `ftCurrency` and
    // `ftBCD` get text even for whole numbers, so consumers of the value must expect any of these
    // types.
    if (const std::optional<qint64> integer = isInteger ? number.ToInt64() : std::nullopt)
        return *integer;
    return FloatToStr(number);
}

QString TDateTimeField::AsString() const
{
    if (IsNull())
        return {};
    const TDateTime value = AsDateTime();
    // Times are settled before the midnight test, or a time of 00:00:00 would be shown as a date.
    if (DataType() == ftTime)
        return FormatDateTime(u"hh:nn:ss", value);
    if (DataType() == ftDate || DecodeTime(value) == QTime(0, 0))
        return FormatDateTime(u"yyyy/mm/dd", value);
    return FormatDateTime(u"yyyy/mm/dd hh:nn:ss", value);
}

TDateTime StoredDateTime(const QVariant& value)
{
    if (value.typeId() != QMetaType::QString)
        return value.toDouble();
    // The offset is cut off, not applied: "13:05:09-04" gives 13:05:09.
    return DateTimeOf(SplitZone(value.toString()).first.toString());
}

TDateTime TDateTimeField::AsDateTime() const
{
    return StoredDateTime(Value());
}

QString TDateTimeField::FinerDigits() const
{
    // A value kept as a number has no digits beyond the milliseconds.
    return Value().typeId() == QMetaType::QString ? FinerDigitsOf(Value().toString()).toString() : QString();
}

QString TDateTimeField::ZoneOffset() const
{
    return Value().typeId() == QMetaType::QString ? SplitZone(Value().toString()).second.toString()
                                                  : QString();
}

QVariant TDateTimeField::Converted(const QVariant& value) const
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return FromQDateTime(value.toDate());
    case QMetaType::QTime:
        return FromQDateTime(QDate(), value.toTime());
    case QMetaType::QDateTime:
        return FromQDateTime(value.toDateTime());
    case QMetaType::QString: {
        const QString text = value.toString();
        const auto [time, zone] = SplitZone(text);
        // The offset is split off before reading, as the readers get only the date and time. Blank
        // text becomes day 0, not null.
        const std::optional<TDateTime> number = IsBlank(time) ? 0 : ReadStoredDateTime(time.toString());
        // Such as PostgreSQL's 'infinity', or a date before Christ.
        if (!number)
            throw EConvertError(QStringLiteral("フィールド '%1' の値 '%2' は日付や時刻として扱えません。")
                                    .arg(FieldName(), text));
        const QStringView finer = FinerDigitsOf(time);
        // Text is kept only when a number would lose something. "2012-04-05 13:05:09.123456-04"
        // becomes "2012/04/05 13:05:09.123456-04"; without the "456" and the "-04" it would be a
        // number.
        if (finer.isEmpty() && zone.isEmpty())
            return *number;
        // In our own form, so that two texts of one value are equal.
        return FormatDateTime(u"yyyy/mm/dd hh:nn:ss.zzz", *number).append(finer).append(zone);
    }
    default:
        // Any other type is taken as a number that already is a `TDateTime`.
        return value.toDouble();
    }
}

QVariant TBinaryField::Converted(const QVariant& value) const
{
    const QByteArray bytes = value.toByteArray();
    // `ftBytes` has a fixed length, so shorter values are filled up with zero bytes. Longer ones
    // are not cut.
    return DataType() == ftBytes ? bytes.leftJustified(Size(), '\0') : bytes;
}

QVariant TBlobField::Converted(const QVariant& value) const
{
    // Both branches are wrapped because the conditional operator needs one common type, and a
    // `QByteArray` must not turn into a `QString` on the way.
    return DataType() == ftMemo ? QVariant(value.toString()) : QVariant(value.toByteArray());
}

QString TBooleanField::AsString() const
{
    // A null would otherwise read as "False".
    if (IsNull())
        return {};
    return Value().toBool() ? QStringLiteral("True") : QStringLiteral("False");
}

QVariant TBooleanField::Converted(const QVariant& value) const
{
    // Qt takes empty text, "0" and "false" for false and other text for true, so "no" becomes
    // true.
    return value.toBool();
}

std::unique_ptr<TField> CreateField(TDataSet& dataSet, int index, const TFieldDef& definition)
{
    switch (definition.DataType) {
    case ftString:
    case ftWideString:
        return std::make_unique<TStringField>(dataSet, index, definition);
    case ftDate:
    case ftTime:
    case ftDateTime:
        return std::make_unique<TDateTimeField>(dataSet, index, definition);
    case ftBytes:
    case ftVarBytes:
        return std::make_unique<TBinaryField>(dataSet, index, definition);
    case ftBlob:
    case ftMemo:
        return std::make_unique<TBlobField>(dataSet, index, definition);
    case ftBoolean:
        return std::make_unique<TBooleanField>(dataSet, index, definition);
    // Every type without a case of its own becomes numeric. A new non-numeric type needs a case
    // here, or its text will throw in `NumberOf`.
    default:
        return std::make_unique<TNumericField>(dataSet, index, definition);
    }
}

} // namespace Kivaro::Platform
