#pragma once

#include <kivaro/platform/conversions/Dates.h>

#include <QStringList>

namespace Kivaro::SDBGrid {

/// The Japanese eras, and dates in the seven digits EYYMMDD: era, year of the era, month and day.
///
/// The table is a list of lines. For the era numbered 4, "4=平成" is its name, "4S=1988" the year before
/// its first, and "4G=1989/01/08" its first day. "年=", "月=" and "日=" give the signs after the numbers.
class EraTable
{
public:
    /// Takes the era's name, the year, its sign, the month, its sign, the day and its sign.
    static constexpr QStringView DefaultPattern = u"%s%2d%s%2d%s%2d%s";

    struct EraDate {
        Platform::TDateTime Date;
        QString Text;
    };

    /// 明治 to 平成.
    EraTable();
    /// Throws `EConvertError` for a first day that is neither a date nor a day number.
    explicit EraTable(QStringList lines);

    /// The lines, with each first day as a day number.
    const QStringList& Lines() const { return FLines; }

    /// Empty for a day that no era holds, or beyond the 99th year of one.
    QString DigitsOf(Platform::TDateTime value) const;
    /// Nothing for an unknown era or an impossible date. A blank `pattern` stands for the default one, and
    /// one that cannot be applied throws `EConvertError`.
    std::optional<EraDate> Read(const QString& digits, QStringView pattern) const;

private:
    void GStringsCange();
    qsizetype IndexOf(const QString& key) const;
    QString Value(const QString& key) const;
    std::optional<int> FirstDayOf(int era) const;
    std::optional<int> EraOf(int day) const;

    QStringList FLines;
    /// The first and the last era that has a name; 0 without any.
    int FGBegin = 0;
    int FGEnd = 0;
};

} // namespace Kivaro::SDBGrid
