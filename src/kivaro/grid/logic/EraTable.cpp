/*
 * Converts between dates and era digits by looking up lines of the form key=value. The constructor
 * goes over the lines once, notes the first and last named era and turns their first days into day
 * numbers, on which EraOf relies. DigitsOf finds the era by comparing day numbers and subtracts
 * its offset from the year. Read goes the other way by adding the offset and needs no first days.
 */
#include <kivaro/grid/logic/EraTable.h>

#include <kivaro/grid/logic/CellText.h>
#include <kivaro/platform/conversions/Format.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>

#include <limits>

namespace Kivaro::SDBGrid {

using namespace Platform;

namespace {

// The era has a single digit in EYYMMDD, so the numbers stop at 9.
constexpr int LastEra = 9;

QString OffsetKey(int era)
{
    return QString::number(era) + u'S';
}

QString FirstDayKey(int era)
{
    return QString::number(era) + u'G';
}

} // namespace

EraTable::EraTable()
    : EraTable({"1=明治", "2=大正", "3=昭和", "4=平成", "1S=1867", "2S=1911", "3S=1925", "4S=1988",
                "1G=1868/09/08", "2G=1912/07/30", "3G=1926/12/25", "4G=1989/01/08", "年=年", "月=月",
                "日=日"})
{
}

EraTable::EraTable(QStringList lines) : FLines(std::move(lines))
{
    GStringsCange();
}

/// Finds the eras among the lines and turns their first days into day numbers.
void EraTable::GStringsCange()
{
    for (int era = 1; era <= LastEra; ++era) {
        if (IsBlank(Value(QString::number(era))))
            continue;
        FGBegin = FGBegin == 0 ? era : FGBegin;
        FGEnd = era;

        const QString key = FirstDayKey(era);
        const QString firstDay = Trim(Value(key));
        // A first day that is already a number stays, so the result of Lines() can build another
        // table. 1989/01/08 becomes 32516, and days before 1899/12/30 become negative. The index
        // is valid because a nonempty value means that the key was found.
        if (!firstDay.isEmpty() && !TryStrToInt(firstDay))
            FLines[IndexOf(key)] = key + u'=' + QString::number(Trunc(StrToDate(firstDay)));
    }
}

qsizetype EraTable::IndexOf(const QString& key) const
{
    // With the equals sign in the search, key 4 does not match 4S or 4G. Of several lines with the
    // same key, the first counts.
    const QString start = key + u'=';
    for (qsizetype i = 0; i < FLines.size(); ++i) {
        if (FLines[i].startsWith(start, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

QString EraTable::Value(const QString& key) const
{
    // For an unknown key the index is -1, for which QStringList::value gives an empty string.
    return FLines.value(IndexOf(key)).mid(key.size() + 1);
}

std::optional<int> EraTable::FirstDayOf(int era) const
{
    return TryStrToInt(Value(FirstDayKey(era)));
}

std::optional<int> EraTable::EraOf(int day) const
{
    // Replaces a missing first day. A first era without one reaches back without limit, and a last
    // era without one takes every day that passes the first test.
    constexpr int always = std::numeric_limits<int>::min();
    if (FGBegin == 0 || day < FirstDayOf(FGBegin).value_or(always))
        return std::nullopt;
    if (day >= FirstDayOf(FGEnd).value_or(always))
        return FGEnd;
    // An earlier era ends where the next number begins, and both first days must be known. In the
    // built-in table 1989/01/07 is day 32515, one short of era 4, so it belongs to era 3.
    for (int era = FGBegin; era < FGEnd; ++era) {
        const std::optional<int> first = FirstDayOf(era);
        const std::optional<int> next = FirstDayOf(era + 1);
        if (first && next && day >= *first && day < *next)
            return era;
    }
    return std::nullopt;
}

QString EraTable::DigitsOf(TDateTime value) const
{
    // Clamped so that the cast to int cannot overflow.
    const auto day = static_cast<int>(std::clamp<qint64>(Trunc(value), -1e9, 1e9));
    const QDate date = DecodeDate(day);
    const std::optional<int> era = EraOf(day);
    const std::optional<int> offset = era ? TryStrToInt(Value(OffsetKey(*era))) : std::nullopt;
    if (!offset || !date.isValid())
        return {};
    // In the built-in table 1990/05/03 lies in era 4 with offset 1988, so the year is 2 and the
    // digits are 4020503. The year has just two places, hence the range test.
    const qint64 year = qint64{date.year()} - *offset;
    if (year < 0 || year > 99)
        return {};
    return Format(u"%d%.2d%.2d%.2d", {*era, year, date.month(), date.day()});
}

std::optional<EraTable::EraDate> EraTable::Read(const QString& digits, QStringView pattern) const
{
    const auto piece = [&](int start, int length) -> quint16 {
        return UnformatToInt(digits.mid(start, length));
    };
    const quint16 era = piece(0, 1);
    const quint16 eraYear = piece(1, 2);
    const quint16 month = piece(3, 2);
    const quint16 day = piece(5, 2);

    const auto year = static_cast<quint16>(qint64{UnformatToInt(Value(OffsetKey(era)))} + eraYear);
    // An offset that reads as 0 leaves the year equal to eraYear, which marks an unknown era. With
    // offset 1988, 4020503 gives 1990 and passes.
    if (year == eraYear || !IsValidDate(year, month, day))
        return std::nullopt;
    return EraDate{EncodeDate(year, month, day), Format(IsBlank(pattern) ? DefaultPattern : pattern,
                                                        {Value(QString::number(era)), eraYear, Value("年"),
                                                         month, Value("月"), day, Value("日")})};
}

} // namespace Kivaro::SDBGrid
