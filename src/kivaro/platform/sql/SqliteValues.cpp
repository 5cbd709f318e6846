/*
 * Judges a literal by the kind of its field: a number is parsed as a decimal and measured against
 * what a 64-bit integer or a double holds, a date must be readable again, and other fields take
 * anything.
 */
#include <kivaro/platform/sql/SqliteValues.h>

#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/platform/data/Fields.h>

#include <cmath>
#include <limits>

namespace Kivaro::Platform {

namespace {

bool KeepsNumber(TFieldType type, const Decimal& number)
{
    using Double = std::numeric_limits<double>;
    if (std::fabs(number.ToFloat()) > Double::max())
        return false;
    const bool isInteger = number.Decimals() == 0 && number.ToInt64();
    // A double gives back 15 significant digits, so a fraction of 16 passes only for ftFloat.
    return type == ftFloat || isInteger || number.Digits().size() <= Double::digits10;
}

} // namespace

bool SqliteKeeps(const TField& field, QStringView literal)
{
    const bool quoted = literal.endsWith(u'\'');
    // Starts after the first apostrophe, so N'12' gives 12.
    const QStringView text = quoted ? literal.chopped(1).sliced(literal.indexOf(u'\'') + 1) : literal;
    if (IsBlank(text))
        return true;

    if (dynamic_cast<const TNumericField*>(&field)) {
        const std::optional<Decimal> number = Decimal::Parse(text);
        // An unquoted word such as NULL is no number, yet passes.
        return number ? KeepsNumber(field.DataType(), *number) : !quoted;
    }
    // A text that looks like a number would be stored as one, and come back as a count of days.
    if (quoted && dynamic_cast<const TDateTimeField*>(&field))
        return !Decimal::Parse(text) && ReadStoredDateTime(text.toString());
    return true;
}

} // namespace Kivaro::Platform
