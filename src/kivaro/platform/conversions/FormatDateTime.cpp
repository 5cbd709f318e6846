/*
 * Formats a TDateTime by walking the pattern from left to right. FormatDateTime decodes the value
 * and settles the twelve-hour question for the whole pattern, and DateWriter then consumes a
 * quoted literal, a meridiem mark or a run of one character at a time. A flag carried from run to
 * run tells minutes from months.
 */
#include <kivaro/platform/conversions/Dates.h>

#include <kivaro/platform/conversions/Numbers.h>

namespace Kivaro::Platform {

namespace {

constexpr QStringView Meridiem = u"am/pm";

class DateWriter
{
public:
    DateWriter(QDate date, QTime time, bool twelveHours) : FDate(date), FTime(time), FTwelveHours(twelveHours)
    {
    }

    QString Write(QStringView pattern)
    {
        while (!pattern.isEmpty())
            pattern = pattern.mid(WriteNext(pattern));
        return FText;
    }

private:
    /// Writes what `pattern` starts with, and returns how many characters that took.
    qsizetype WriteNext(QStringView pattern)
    {
        const QChar first = pattern.front();
        if (first == u'\'' || first == u'"') {
            // An unclosed quote makes the rest literal; the returned length then passes the end,
            // which mid in Write accepts.
            const qsizetype close = pattern.indexOf(first, 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            FText += pattern.sliced(1, end - 1);
            return end + 1;
        }
        // Tested before the letter runs, or its m would be read as a month or minute. The two
        // letters are copied from the pattern and so keep its case.
        if (pattern.startsWith(Meridiem, Qt::CaseInsensitive)) {
            FText += pattern.sliced(FTime.hour() < 12 ? 0 : 3, 2);
            return Meridiem.size();
        }

        const QChar letter = first.toLower();
        int count = 1;
        while (count < pattern.size() && pattern[count].toLower() == letter)
            ++count;
        if (const std::optional<QString> element = Element(letter, count)) {
            FText += *element;
            // Only an element changes this, so the colon in hh:mm leaves it set and mm gives
            // minutes; a later mm is a month again.
            FAfterHour = letter == u'h';
        } else {
            FText += pattern.first(count);
        }
        return count;
    }

    std::optional<QString> Element(QChar letter, int count) const
    {
        const int digits = qMin(count, 2);
        switch (letter.unicode()) {
        case u'y':
            return count > 2 ? ZeroFilled(FDate.year(), 4) : ZeroFilled(FDate.year() % 100, 2);
        case u'm':
            return ZeroFilled(FAfterHour ? FTime.minute() : FDate.month(), digits);
        case u'd':
            return count > 2 ? DayName(count > 3) : ZeroFilled(FDate.day(), digits);
        case u'h':
            // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            return ZeroFilled(FTwelveHours ? (FTime.hour() + 11) % 12 + 1 : FTime.hour(), digits);
        case u'n':
            return ZeroFilled(FTime.minute(), digits);
        case u's':
            return ZeroFilled(FTime.second(), digits);
        case u'z':
            return ZeroFilled(FTime.msec(), count > 1 ? 3 : 1);
        default:
            return std::nullopt;
        }
    }

    QString DayName(bool inFull) const
    {
        // Qt counts Monday as 1. The date must be valid, which FormatDateTime has checked.
        const QString name(QStringView(u"月火水木金土日")[FDate.dayOfWeek() - 1]);
        return inFull ? name + QStringLiteral("曜日") : name;
    }

    QDate FDate;
    QTime FTime;
    bool FTwelveHours;
    bool FAfterHour = false;
    QString FText;
};

} // namespace

QString FormatDateTime(QStringView pattern, TDateTime value)
{
    const QDate date = DecodeDate(value);
    if (!date.isValid())
        return {};
    return DateWriter(date, DecodeTime(value), pattern.contains(Meridiem, Qt::CaseInsensitive))
        .Write(pattern);
}

} // namespace Kivaro::Platform
