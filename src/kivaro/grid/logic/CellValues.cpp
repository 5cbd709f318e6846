/*
 * Translates between the text of a cell and typed values, guided by the column's ColumnFormat.
 * FormatEntry checks and tidies a text in place, TextOfNumber and TextOfText make the text to
 * store, and the Read functions turn a cell back into a value. Each Reading pairs that value with
 * a Report, which holds the plain text on success and a message on failure, so a Report with text
 * in it is no sign of an error. No state is kept between calls.
 */
#include <kivaro/grid/logic/CellValues.h>

#include <kivaro/grid/logic/CellText.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>

#include <cmath>

namespace Kivaro::SDBGrid {

using namespace Platform;

namespace {

// Goes with a failed reading; a blank date cell gives EmptyDate instead.
constexpr TDateTime NoDate = -1;
constexpr QStringView EmptyDateText = u"1900/01/01";

/// The value of a date or time cell, which lacks the day or the seconds in two of the four types.
std::optional<TDateTime> ParseDateTime(TSNumericType type, const QString& text)
{
    switch (type) {
    case ntgDateym:
        // The month's first day stands in for the missing one: "2024/05" is read as "2024/05/01".
        return TryStrToDateTime(text + "/01");
    case ntgDateymd:
        return TryStrToDateTime(text);
    case ntgTimehm:
        // 1899/12/30 is day 0 of TDateTime, so the result is just the fraction of a day: "06:00"
        // becomes 0.25.
        return TryStrToDateTime("1899/12/30 " + text + ":00");
    case ntgTimehms:
        return TryStrToDateTime("1899/12/30 " + text);
    default:
        return std::nullopt;
    }
}

/// With as many digits as the column's maximum has.
QString ZeroFilledText(const ColumnFormat& format, const Decimal& value)
{
    const std::optional<qint64> whole = value.ToInt64();
    // A MaxValue of 9999 has four digits, so 42 becomes "0042". A value too large for 64 bits is
    // written without filling.
    return whole ? ZeroFilled(*whole, static_cast<int>(FloatToStr(format.MaxValue).size()))
                 : FormatFixed(value, 0);
}

/// A whole number as programs write them, digits and perhaps a minus sign, that an amount holds exactly.
/// Its value is what the general reader gives, without the trip through a floating-point value.
std::optional<qint64> PlainWholeNumber(QStringView text)
{
    // Fifteen digits also keep the sum below from overflowing a qint64.
    constexpr qsizetype mostDigits = 15;
    const bool negative = text.startsWith(u'-');
    const QStringView digits = text.sliced(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > mostDigits)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar digit : digits) {
        // Compares with the plain digits because digitValue() would accept those of other scripts
        // as well. Texts like "1,200", "1.5" or "+5" return nothing here and take the general way
        // through UnformatToFloat.
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        value = value * 10 + digit.digitValue();
    }
    return negative ? -value : value;
}

TSErrorType CheckLimits(const ColumnFormat& format, Extended value)
{
    // Both limits belong to the permitted range.
    if (value < format.MinValue)
        return ergMinValue;
    return value > format.MaxValue ? ergMaxValue : ergNone;
}

TSErrorType FormatAmount(const ColumnFormat& format, QString& text)
{
    const Extended value = UnformatToFloat(text);
    const TSErrorType error = CheckLimits(format, value);
    // A text outside the limits stays as typed, so that the user's entry is not lost. A blank one
    // is checked as 0 but stays blank unless ZeroDisp is set.
    if (error == ergNone && (!IsBlank(text) || format.ZeroDisp)) {
        const int decimals = format.CharTypes.testFlag(ctgPeriod) ? format.fpLength : 0;
        text = FormatFixed(value, decimals, format.CharTypes.testFlag(ctgConmma));
    }
    return error;
}

TSErrorType FormatZeroFilled(const ColumnFormat& format, QString& text)
{
    if (text.isEmpty())
        return ergNone;
    const qint64 value = StrToInt64Def(text, 0);
    const TSErrorType error = CheckLimits(format, value);
    if (error == ergNone)
        text = ZeroFilledText(format, value);
    return error;
}

std::optional<qint64> Rounded(Extended value, QStringView rounding)
{
    if (rounding.compare(u"TRUNC", Qt::CaseInsensitive) == 0)
        return Decimal(TruncFraction(value)).ToInt64();
    const bool up = rounding.compare(u"ROUNDUP", Qt::CaseInsensitive) == 0;
    // rint takes exact halves to the even neighbour; the small addition tips them upwards, so 2.5
    // becomes 3 and -2.5 becomes -2. For "ROUNDUP", 2.1 turns into 2.599999 and then 3, while 2.0
    // turns into 2.499999 and stays 2. A fraction below a millionth is thus not rounded up.
    return Decimal(std::rint(value + (up ? 0.499999L : 0.000001L))).ToInt64();
}

Reading<TDateTime> ReadBlankDateTime(TSNumericType type)
{
    switch (type) {
    case ntgDateym:
        return {EmptyDate, InvalidFormat};
    case ntgDateymd:
        return {EmptyDate, EmptyDateText.toString()};
    case ntgTimehm:
        return {0, QStringLiteral("00:00")};
    default:
        return {0, QStringLiteral("00:00:00")};
    }
}

} // namespace

// An empty pattern tells callers that the type is none of these four. Minutes are "nn", since "mm"
// means the month.
QStringView PatternOf(TSNumericType type)
{
    switch (type) {
    case ntgDateym:
        return u"yyyy/mm";
    case ntgDateymd:
        return u"yyyy/mm/dd";
    case ntgTimehm:
        return u"hh:nn";
    case ntgTimehms:
        return u"hh:nn:ss";
    default:
        return {};
    }
}

// Parses and writes out again, which brings different spellings of a value to one form. Blank text
// gives nothing, just like unreadable text, so a caller that allows blanks must deal with them
// first, as TextOfText does.
std::optional<QString> CanonicalDateTime(const ColumnFormat& format, const QString& text)
{
    const std::optional<TDateTime> value =
        IsBlank(text) ? std::nullopt : ParseDateTime(format.NumericType, text);
    return value ? std::optional(FormatDateTime(PatternOf(format.NumericType), *value)) : std::nullopt;
}

TSErrorType FormatEntry(const ColumnFormat& format, QString& text)
{
    if (format.IsNumeric())
        return format.IsAmount() ? FormatAmount(format, text) : FormatZeroFilled(format, text);
    if (!format.IsDate() && !format.IsTime())
        return ergNone;

    const std::optional<QString> canonical = CanonicalDateTime(format, text);
    if (!canonical)
        return format.IsDate() ? ergDate : ergTime;
    // Reached only for a valid entry; after an error `text` is still what was typed.
    text = *canonical;
    return ergNone;
}

std::optional<QString> TextOfNumber(const ColumnFormat& format, const Decimal& value)
{
    // MinValue and MaxValue are not consulted here, unlike in FormatEntry.
    if (!format.IsNumeric() || !value.IsFinite())
        return std::nullopt;
    return format.IsAmount() ? FormatFixed(value, format.fpLength, format.CharTypes.testFlag(ctgConmma))
                             : ZeroFilledText(format, value);
}

std::optional<QString> TextOfText(const ColumnFormat& format, const QString& value)
{
    if (IsBlank(value))
        return QString();
    if (format.IsNumeric()) {
        // Tries the exact way first; other texts go through a floating-point value, where one that
        // is no number becomes 0.
        const std::optional<qint64> whole = PlainWholeNumber(value);
        return TextOfNumber(format, whole ? Decimal(*whole) : Decimal(UnformatToFloat(value)));
    }
    return format.IsDate() || format.IsTime() ? CanonicalDateTime(format, value) : value;
}

QString ReadText(const ColumnFormat& format, const QString& cell)
{
    if (!format.IsNumeric())
        return cell;
    if (IsBlank(cell) && !format.ZeroDisp)
        return {};
    // A blank cell gets here only with ZeroDisp and then reads as zero, "0" for an amount.
    return format.IsAmount() ? UnformatNumber(cell) : ZeroFilledText(format, UnformatToFloat(cell));
}

Reading<Extended> ReadFloat(const ColumnFormat& format, const QString& cell)
{
    if (!format.IsNumeric())
        return {0, InvalidValueField};
    // "1,234.50" gives the value 1234.5 and the report "1234.50".
    return {UnformatToFloat(cell), IsBlank(cell) ? QString() : UnformatNumber(cell)};
}

Reading<Currency> ReadCurrency(const ColumnFormat& format, const QString& cell)
{
    const Reading<Extended> number = ReadFloat(format, cell);
    // A column that is not numeric arrives with 0, which converts, so its InvalidValueField is
    // passed on. Only a number that Currency cannot take is reported as InvalidFormat.
    if (const std::optional<Currency> amount = Currency::FromFloat(number.Value))
        return {*amount, number.Report};
    return {{}, InvalidFormat};
}

Reading<qint64> ReadInteger(const ColumnFormat& format, const QString& cell, QStringView rounding)
{
    if (!format.IsNumeric() && !format.IsDate())
        return {0, InvalidValueField};
    if (IsBlank(cell))
        return {0, format.IsDate() ? EmptyDateText.toString() : QString()};

    // Stays empty if the date cannot be parsed or the number does not fit 64 bits. A date counts
    // as its day number, so 1900/01/01 gives 2.
    std::optional<qint64> whole;
    if (format.IsNumeric())
        whole = Rounded(UnformatToFloat(cell), rounding);
    else if (const std::optional<TDateTime> date = ParseDateTime(format.NumericType, cell))
        whole = Rounded(*date, rounding);
    if (!whole)
        return {0, InvalidFormat};
    return {*whole, format.IsDate() ? cell : QString::number(*whole)};
}

Reading<TDateTime> ReadDate(const ColumnFormat& format, const QString& cell, const EraTable& eras,
                            QStringView mask)
{
    if (format.NumericType == ntgWareki) {
        if (const auto date = eras.Read(Trim(cell), mask))
            return {date->Date, date->Text};
        return {NoDate, InvalidFormat};
    }
    if (!format.IsDate() && !format.IsTime())
        return {NoDate, NotDateField};
    if (IsBlank(cell))
        return ReadBlankDateTime(format.NumericType);
    // The report for hours and minutes is completed with seconds: "09:30" is reported as
    // "09:30:00".
    if (const std::optional<TDateTime> value = ParseDateTime(format.NumericType, cell))
        return {*value, format.NumericType == ntgTimehm ? cell + ":00" : cell};
    return {NoDate, InvalidFormat};
}

QString MaskedText(const ColumnFormat& format, const QString& cell, const EraTable& eras, QStringView mask)
{
    if (format.NumericType == ntgWareki) {
        const auto date = eras.Read(cell, mask);
        // An era date that cannot be read is shown as it stands, whereas further down other
        // unreadable dates and times under a mask show nothing.
        return date ? date->Text : cell;
    }
    if (mask.isEmpty() || format.NumericType == ntgDontCare)
        return cell;
    if (format.IsNumeric())
        return FormatFloat(mask, UnformatToFloat(cell));

    const std::optional<TDateTime> value =
        IsBlank(cell) ? std::nullopt : ParseDateTime(format.NumericType, cell);
    if (!value)
        return {};
    // A time is a fraction below 1, which FormatDateTimeIfValid would take for "no date" and leave
    // empty, so times go around it.
    return format.IsTime() ? FormatDateTime(mask, *value) : FormatDateTimeIfValid(mask, *value);
}

} // namespace Kivaro::SDBGrid
