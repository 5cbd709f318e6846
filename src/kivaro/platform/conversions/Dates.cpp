/*
 * Converts between a TDateTime, Qt's date types and text. Decoding splits a value into whole days
 * and rounded milliseconds, and DecodeDate and DecodeTime must share that rounding to agree around
 * midnight. Reading runs a Scanner along the text: each helper takes its part off the front and
 * reports failure as an invalid date or time, which the public functions turn into nullopt, a
 * fallback or EConvertError.
 */
#include <kivaro/platform/conversions/Dates.h>

#include <kivaro/platform/Exception.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>

#include <cmath>

namespace Kivaro::Platform {

namespace {

constexpr qint64 JulianDayZero = 2415019;
constexpr qint64 FirstDay = -693593; // 0001-01-01
constexpr qint64 LastDay = 2958465;  // 9999-12-31
constexpr int MSecsPerDay = 24 * 60 * 60 * 1000;

/// The time of day in milliseconds. A whole day of them means that the value rounds up to midnight.
int MSecsOf(TDateTime value)
{
    // fabs keeps the fraction positive on either side of day 0: -1.25 gives 0.25, or 21600000 ms.
    return static_cast<int>(Round(std::fabs(value - std::trunc(value)) * MSecsPerDay));
}

/// Reads numbers and separators off the front of a text.
class Scanner
{
public:
    explicit Scanner(QStringView text) : FRest(TrimmedView(text)) {}

    bool AtEnd() const { return FRest.isEmpty(); }
    void SkipBlanks() { FRest = TrimmedView(FRest); }

    bool Take(QChar separator)
    {
        if (!FRest.startsWith(separator))
            return false;
        FRest = FRest.sliced(1);
        return true;
    }

    QStringView TakeDigits()
    {
        qsizetype count = 0;
        while (count < FRest.size() && FRest[count] >= u'0' && FRest[count] <= u'9')
            ++count;
        const QStringView digits = FRest.first(count);
        FRest = FRest.sliced(count);
        return digits;
    }

    /// -1, which no date or time admits, when no number follows.
    int TakeNumber() { return StrToIntDef(TakeDigits(), -1); }

private:
    QStringView FRest;
};

int FullYear(QStringView digits)
{
    const int year = StrToIntDef(digits, -1);
    if (year < 0 || digits.size() > 2)
        return year;
    // The result lies between 50 years back and 49 ahead. In 2024, earliest is 1974: 30 gives 1974
    // + 56 = 2030, and 74 gives 1974 itself. Adding 100 keeps the left operand of % from going
    // negative.
    const int earliest = QDate::currentDate().year() - 50;
    return earliest + (year - earliest % 100 + 100) % 100;
}

QDate TakeDate(Scanner& scanner)
{
    // Kept as digits, since only a second slash shows whether this is a year or a month, and
    // FullYear needs to know how many digits there were.
    const QStringView first = scanner.TakeDigits();
    if (!scanner.Take(u'/'))
        return {};
    const int second = scanner.TakeNumber();
    const bool hasYear = scanner.Take(u'/');
    const int year = hasYear ? FullYear(first) : QDate::currentDate().year();
    const int month = hasYear ? second : StrToIntDef(first, -1);
    const int day = hasYear ? scanner.TakeNumber() : second;
    return IsValidDate(year, month, day) ? QDate(year, month, day) : QDate();
}

QTime TakeTime(Scanner& scanner)
{
    const int hour = scanner.TakeNumber();
    if (!scanner.Take(u':'))
        return {};
    const int minute = scanner.TakeNumber();
    if (!scanner.Take(u':'))
        return {hour, minute};
    const int second = scanner.TakeNumber();
    if (!scanner.Take(u'.'))
        return {hour, minute, second};
    // Padded or cut to three digits: "5" is 500 ms and "1234" is 123. A point with nothing after
    // it gives -1, and so an invalid time.
    const QString fraction = scanner.TakeDigits().toString();
    return {hour, minute, second, fraction.isEmpty() ? -1 : fraction.leftJustified(3, u'0', true).toInt()};
}

} // namespace

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && QDate::isValid(year, month, day);
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day))
        throw EConvertError(QStringLiteral("%1/%2/%3 は日付ではありません。").arg(year).arg(month).arg(day));
    return FromQDateTime(QDate(year, month, day));
}

QDate DecodeDate(TDateTime value)
{
    if (!std::isfinite(value))
        return {};
    // The quotient is 1 only when the time rounds up to a whole day, which moves the date on;
    // DecodeTime then wraps to 00:00.
    const qint64 day = Trunc(value) + MSecsOf(value) / MSecsPerDay;
    return day >= FirstDay && day <= LastDay ? QDate::fromJulianDay(JulianDayZero + day) : QDate();
}

QTime DecodeTime(TDateTime value)
{
    return QTime::fromMSecsSinceStartOfDay(MSecsOf(value) % MSecsPerDay);
}

TDateTime FromQDateTime(QDate date, QTime time)
{
    const auto day = static_cast<double>(date.isValid() ? date.toJulianDay() - JulianDayZero : 0);
    const double timeOfDay = static_cast<double>(time.msecsSinceStartOfDay()) / MSecsPerDay;
    // The fraction counts away from zero, to match MSecsOf: six in the morning of 1899-12-29 is -1
    // - 0.25.
    return day < 0 ? day - timeOfDay : day + timeOfDay;
}

TDateTime FromQDateTime(const QDateTime& value)
{
    return FromQDateTime(value.date(), value.time());
}

QDateTime ToQDateTime(TDateTime value)
{
    return {DecodeDate(value), DecodeTime(value)};
}

std::optional<TDateTime> TryStrToDateTime(QStringView text)
{
    Scanner scanner(text);
    QDate date;
    if (text.contains(u'/')) {
        date = TakeDate(scanner);
        if (!date.isValid())
            return std::nullopt;
        if (scanner.AtEnd())
            return FromQDateTime(date);
        scanner.SkipBlanks();
    }
    const QTime time = TakeTime(scanner);
    // Without a slash the date is still invalid here, so a time alone becomes a fraction of day 0.
    // Text left over fails the whole read.
    return time.isValid() && scanner.AtEnd() ? std::optional(FromQDateTime(date, time)) : std::nullopt;
}

TDateTime StrToDateTimeDef(QStringView text, TDateTime fallback)
{
    return TryStrToDateTime(text).value_or(fallback);
}

TDateTime StrToDate(QStringView text)
{
    Scanner scanner(text);
    const QDate date = TakeDate(scanner);
    if (!date.isValid() || !scanner.AtEnd())
        throw EConvertError(QStringLiteral("'%1' は日付ではありません。").arg(text));
    return FromQDateTime(date);
}

} // namespace Kivaro::Platform
