/*
 * Checks the text of an edit against its type and brings it into the form to be shown.
 * `FormatValue` chooses a formatter by type, and each one returns either the new text or the old
 * one with an error code. Amounts and codes are tested for overflow before their limits, since a
 * value that cannot be converted cannot be compared. `Compare` decides whether two texts mean the
 * same, which for dates and most numbers depends on the value and not on the spelling.
 */
#include <kivaro/input/logic/Validation.h>

#include <kivaro/input/logic/NumberText.h>
#include <kivaro/input/logic/TypedValues.h>
#include <kivaro/platform/conversions/Dates.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>

namespace Kivaro::SEdit {

using namespace Platform;

namespace {

Formatted Refused(const QString& text, TErrorType error)
{
    return {text, error, false};
}

TErrorType BeyondAnyLimit(const Decimal& number)
{
    // The number is too large to convert, so its sign alone tells which limit it breaks.
    return number.IsNegative() ? erMinValue : erMaxValue;
}

/// The limits are whole numbers, so the next whole numbers below and above a value decide.
TErrorType CheckLimits(const ValueType& type, qint64 floor, qint64 ceiling)
{
    // With a maximum of 100, 100.5 has the ceiling 101 and is refused; with a minimum of 0, -0.5
    // has the floor -1.
    if (ceiling > type.MaxValue)
        return erMaxValue;
    return floor < type.MinValue ? erMinValue : erNone;
}

Formatted FormatZeroAmount(const ValueType& type, const QString& text, const QString& committed,
                           bool modified)
{
    // Only a blank text counts as missing; a typed "0" satisfies `Need`.
    if (type.Need && IsBlank(text))
        return Refused(text, erNeeded);
    if (!type.ZeroDisp)
        return {{}, erNone, false};
    // An unmodified zero returns to its committed spelling, unless that was blank.
    return {modified || IsBlank(committed) ? text : committed, erNone, false};
}

Formatted FormatAmount(const ValueType& type, const QString& text, const QString& committed, bool modified)
{
    // Unreadable text becomes 0 here and so takes the path of a zero amount.
    const Decimal number = ReadNumber(text);
    const std::optional<Currency> value = number.ToCurrency();
    if (!value)
        return Refused(text, BeyondAnyLimit(number));
    if (*value == Currency())
        return FormatZeroAmount(type, text, committed, modified);

    const qint64 whole = value->Scaled() / Currency::Scale;
    const qint64 rest = value->Scaled() % Currency::Scale;
    // The whole part is truncated towards zero, so a rest widens it on one side only: -2.5 has the
    // floor -3 and the ceiling -2.
    if (const TErrorType error = CheckLimits(type, whole - (rest < 0), whole + (rest > 0)))
        return Refused(text, error);

    // This branch formats the digits of the text itself, the one below the value already reduced
    // to Currency.
    if (type.CharTypes.testFlag(ctConmma))
        return {FormatCommaText(UnformatNumber(text), type.CharTypes.testFlag(ctPeriod) ? type.fpLength : 0)};
    return {FormatFixed(*value, type.fpLength)};
}

Formatted FormatCode(const ValueType& type, const QString& text, bool modified)
{
    // The width follows from the largest code: a maximum of 9999 shows 42 as "0042".
    const int digits = static_cast<int>(QString::number(type.MaxValue).size());
    if (IsBlank(text)) {
        if (type.Need)
            return Refused(text, erNeeded);
        // Zeros appear only in a field that the user has not changed; one that was emptied stays
        // empty.
        return {type.ZeroDisp && !modified ? ZeroFilled(0, digits) : QString()};
    }

    // This must come before `StrToInt64Def`, which would turn an overflowing code into 0 and let
    // it pass as a valid one.
    if (const Decimal number = ReadNumber(text); !number.ToInt64())
        return Refused(text, BeyondAnyLimit(number));
    const qint64 code = StrToInt64Def(text, 0);
    if (const TErrorType error = CheckLimits(type, code, code))
        return Refused(text, error);
    // The limits come first, so a 0 below the minimum is refused and not blanked.
    if (code == 0 && !type.ZeroDisp)
        return {{}, erNone, false};
    return {ZeroFilled(code, digits)};
}

Formatted FormatDateOrTime(const ValueType& type, const QString& text)
{
    if (IsBlank(text))
        return type.Need ? Refused(text, erNeeded) : Formatted{};
    const QString canonical = type.IsDate() ? CheckDate(type, text) : CheckTime(type, text);
    // Blank text was dealt with above, so an empty result can only mean that it was unreadable.
    if (canonical.isEmpty())
        return Refused(text, type.IsDate() ? erDate : erTime);
    return {canonical};
}

QString Canonical(const ValueType& type, const QString& dateTime)
{
    const std::optional<TDateTime> value = TryStrToDateTime(dateTime);
    return value ? FormatDateTime(type.DateTimePattern(), *value) : QString();
}

bool CompValue(const ValueType& type, const QString& a, const QString& b)
{
    // When zeros are shown, "0" and a blank differ, so the texts are compared. Otherwise both read
    // as 0 and count as equal.
    if (type.ZeroDisp)
        return a == b;
    return FloatToStr(ReadValue(a)) == FloatToStr(ReadValue(b));
}

bool CompDate(const ValueType& type, const QString& a, const QString& b)
{
    return ReadDateTime(type, a) == ReadDateTime(type, b);
}

} // namespace

Formatted FormatValue(const ValueType& type, const QString& text, const QString& committed, bool modified)
{
    if (type.IsAmount())
        return FormatAmount(type, text, committed, modified);
    if (type.NumericType == ntZeroFillInteger)
        return FormatCode(type, text, modified);
    if (type.IsDateTime())
        return FormatDateOrTime(type, text);
    return {text};
}

QString CheckDate(const ValueType& type, const QString& text)
{
    // The platform would also read a time, alone or after the date.
    if (IsBlank(text) || text.contains(u':'))
        return {};
    // A year and month needs a day to be parsed: "2012/4" becomes "2012/4/1".
    return Canonical(type, type.NumericType == ntDateym ? text + QStringLiteral("/1") : text);
}

QString CheckTime(const ValueType& type, const QString& text)
{
    if (IsBlank(text))
        return {};
    // The fixed date completes the text for the parser: "12:5" becomes "1/1/1 12:5:0" in an hour
    // and minute type.
    return Canonical(type, QStringLiteral("1/1/1 ") + text +
                               QLatin1String(type.NumericType == ntTimehm ? ":0" : ""));
}

bool Compare(const ValueType& type, const QString& text, const QString& committed)
{
    const QString a = Trim(text);
    const QString b = Trim(committed);
    if (type.IsNumeric())
        return CompValue(type, a, b);
    return type.IsDateTime() ? CompDate(type, a, b) : a == b;
}

} // namespace Kivaro::SEdit
