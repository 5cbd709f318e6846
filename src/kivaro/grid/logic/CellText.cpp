/*
 * Converts between the text of a cell and plain numbers, dates or lists of sub-values. The
 * functions keep no state, and those for numbers drop the commas first, then fall back to 0
 * instead of failing.
 */
#include <kivaro/grid/logic/CellText.h>

#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/shared/Text.h>

#include <cmath>

namespace Kivaro::SDBGrid {

using namespace Platform;

namespace {

QString WithoutCommas(QString text)
{
    return text.remove(u',');
}

} // namespace

Extended UnformatToFloat(const QString& text)
{
    return StrToFloatDef(WithoutCommas(text), 0);
}

int UnformatToInt(const QString& text)
{
    return StrToIntDef(WithoutCommas(text), 0);
}

QString UnformatNumber(const QString& text)
{
    const QString plain = WithoutCommas(text);
    return TryStrToFloat(plain) ? plain : QStringLiteral("0");
}

Extended TruncFraction(Extended value)
{
    return std::trunc(value);
}

QString FormatDateTimeIfValid(QStringView pattern, TDateTime value)
{
    constexpr TDateTime firstValid = 1000;
    return value >= firstValid ? FormatDateTime(pattern, value) : QString();
}

QString BreakLines(const QString& text, QChar separator)
{
    return SplitText(text, {&separator, 1}).join(u"\r\n");
}

std::optional<QString> WithSubValue(const QString& text, QChar separator, int index, const QString& value)
{
    QStringList values = SplitText(text, {&separator, 1});
    if (index < 0 || index >= values.size())
        return std::nullopt;
    // SplitText has taken the quotes off, so a neighbour containing the separator needs them back,
    // or joining would break it in two. With ';', replacing index 1 of "a;b";c by x gives "a;b";x.
    for (QString& neighbour : values) {
        if (neighbour.contains(separator))
            neighbour = u'"' + neighbour + u'"';
    }
    values[index] = value;
    return values.join(separator);
}

} // namespace Kivaro::SDBGrid
