/*
 * Translates between the text of an edit and typed values, choosing the conversion by the edit's
 * type. Numeric types are read through `ReadNumber`, dates and times through `ReadDateTime`, and
 * unreadable text ends as a default value instead of an error. The write functions only return
 * what should happen to the edit, and leave it to the caller to do it. A date type with
 * `IntegerResult` exchanges its digits as a number, where other date types use a day count.
 */
#include <kivaro/input/logic/TypedValues.h>

#include <kivaro/input/logic/NumberText.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/Text.h>

#include <cmath>

namespace Kivaro::SEdit {

using namespace Platform;

namespace {

// Days count from 1899-12-30, which is 0. `WriteDateTime` clears a date edit for this value and
// anything earlier, so both constants are written back as an empty date.
constexpr TDateTime EmptyDate = 2.0;      // 1900-01-01
constexpr TDateTime UnreadableDate = 1.0; // 1899-12-31
constexpr QStringView NumberMask = u"#0.##########";

QString DigitsOf(QString dateOrTime)
{
    return dateOrTime.remove(u'/').remove(u':');
}

/// "20120405" as "2012/04/05", and "201204" as "2012/04", when that is the form of the date type.
std::optional<QString> WithSlashes(const ValueType& type, QString digits)
{
    // The later slash goes in first, because inserting at 4 would shift position 6.
    if (type.NumericType == ntDateymd && digits.size() == 8)
        return digits.insert(6, u'/').insert(4, u'/');
    if (type.NumericType == ntDateym && digits.size() == 6)
        return digits.insert(4, u'/');
    return std::nullopt;
}

Written WriteDigitDate(const ValueType& type, qint64 digits)
{
    // A number with the wrong count of digits, such as 0, gives `Ignore` and leaves the edit as it
    // is.
    const std::optional<QString> date = WithSlashes(type, QString::number(digits));
    return date ? Written{Written::Set, *date} : Written{};
}

Written WriteInOwnPattern(const ValueType& type, TDateTime value)
{
    return {Written::Set, FormatDateTime(type.DateTimePattern(), value)};
}

} // namespace

Decimal ReadValue(QStringView text)
{
    // Ties go to the even digit: 0.00005 becomes 0 and 0.00015 becomes 0.0002.
    return ReadNumber(text).Rounded(Currency::Decimals, Decimal::TiesToEven);
}

qint64 ReadRounded(QStringView text, Rounding rounding)
{
    const Decimal value = ReadValue(text);
    const std::optional<Currency> amount = value.ToCurrency();
    // A number too large for Currency is converted directly, without regard to `rounding`; 0 if it
    // does not fit 64 bits either.
    if (!amount)
        return value.ToInt64().value_or(0);

    const qint64 whole = amount->Scaled() / Currency::Scale;
    // Division truncates towards zero and the remainder keeps the sign: -2.5 gives -2 and a rest
    // of minus one half.
    const qint64 rest = amount->Scaled() % Currency::Scale;
    constexpr qint64 half = Currency::Scale / 2;
    switch (rounding) {
    case Rounding::Nearest:
        // The two comparisons differ on purpose at the half: 2.5 gives 3, -2.5 gives -2, and -2.6
        // gives -3.
        return whole + (rest >= half) - (rest < -half);
    case Rounding::Up:
        // Truncation has already moved a negative number up, so only a positive rest adds one: 2.1
        // gives 3, -2.1 gives -2.
        return whole + (rest > 0);
    case Rounding::TowardsZero:
        break;
    }
    return whole;
}

Extended ReadFloat(const ValueType& type, const QString& text)
{
    if (type.IsNumeric())
        return ReadValue(text).ToFloat();
    if (!type.IsDateTime())
        return StrToFloatDef(text, 0);
    // With `IntegerResult`, "2012/04/05" reads as 20120405.
    return type.IntegerResult ? StrToFloatDef(DigitsOf(text), 0) : ReadDateTime(type, text);
}

Currency ReadCurrency(const ValueType& type, const QString& text)
{
    if (type.IsNumeric())
        return UnformatToCurrency(text);
    if (!type.IsDateTime())
        return StrToCurrDef(text, {});
    return Currency::FromFloat(ReadFloat(type, text)).value_or(Currency());
}

qint64 ReadInteger(const ValueType& type, const QString& text)
{
    if (type.IsNumeric())
        return ReadRounded(text, Rounding::Nearest);
    if (!type.IsDateTime())
        return StrToInt64Def(text, 0);
    return type.IntegerResult ? StrToInt64Def(DigitsOf(text), 0) : Trunc(ReadDateTime(type, text));
}

TDateTime ReadDateTime(const ValueType& type, const QString& text)
{
    if (!type.IsDateTime())
        return NotADate;
    QString complete = Trim(text);
    if (complete.isEmpty())
        return type.IsDate() ? EmptyDate : 0.0;

    // The parser gets a complete date or time: "2012/04" becomes "2012/04/01", and "12:30" becomes
    // "12:30:00".
    if (type.NumericType == ntDateym)
        complete += u"/01";
    else if (type.NumericType == ntTimehm)
        complete += u":00";
    if (type.IsDate())
        return StrToDateTimeDef(complete, UnreadableDate);
    // The prefix is day 0, so a readable time is just the fraction. The default of 1.0 loses its
    // whole day below and becomes midnight.
    const TDateTime time = StrToDateTimeDef(complete.prepend(u"1899/12/30 "), UnreadableDate);
    return time - std::trunc(time);
}

QString ExchangeText(const ValueType& type, const QString& text, int maxLength)
{
    if (type.NumericType == ntZeroFillInteger)
        return ZeroFilled(StrToInt64Def(text, 0), maxLength);
    if (type.IsAmount() && type.SupressConmma && type.CharTypes.testFlag(ctConmma))
        return QString(text).remove(u',');
    if (type.IsDateTime() && type.IntegerResult)
        return DigitsOf(text);
    if (type.IsDateTime() && type.LocalSQLDate) {
        // "2012/04/05" becomes "04/05/2012". A year and month has only two parts and keeps its
        // order.
        if (const QStringList ymd = SplitText(text, u"/"); ymd.size() == 3)
            return QStringList{ymd[1], ymd[2], ymd[0]}.join(u'/');
    }
    return text;
}

Written WriteNumber(const ValueType& type, const Decimal& value)
{
    if (type.IsNumeric())
        return {Written::Set, FormatFloat(NumberMask, value)};
    if (type.IsDate() && type.IntegerResult)
        return WriteDigitDate(type, Trunc(value.ToFloat()));
    return type.IsDateTime() ? WriteInOwnPattern(type, static_cast<TDateTime>(value.ToFloat())) : Written{};
}

Written WriteInteger(const ValueType& type, qint64 value)
{
    // A whole number of days holds no time of day, so a time edit is cleared.
    return type.IsTime() ? Written{Written::Clear} : WriteNumber(type, value);
}

Written WriteDateTime(const ValueType& type, TDateTime value)
{
    // An integer edit receives only the day count; a decimal one keeps the time as a fraction.
    if (type.IsInteger())
        return WriteNumber(type, Trunc(value));
    if (type.IsDecimal())
        return WriteNumber(type, value);
    if (!type.IsDateTime())
        return {Written::Set, FormatDateTime(u"yyyy/mm/dd hh:nn:ss", value)};
    return type.IsDate() && value <= EmptyDate ? Written{Written::Clear} : WriteInOwnPattern(type, value);
}

QString WriteString(const ValueType& type, const QString& value)
{
    // A date that has its slashes already, such as "2012/4/5", may be eight characters long as well.
    if (!type.IntegerResult || value.contains(u'/'))
        return value;
    // Digits of any other length are handed on unchanged.
    return WithSlashes(type, value).value_or(value);
}

} // namespace Kivaro::SEdit
