/*
 * Converts between the text of a numeric edit and its value, with zero instead of an error for
 * anything unreadable.
 */
#include <kivaro/input/logic/NumberText.h>

#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/platform/conversions/Strings.h>

#include <QVarLengthArray>

namespace Kivaro::SEdit {

using namespace Platform;

Decimal ReadNumber(QStringView text)
{
    QVarLengthArray<QChar, 32> plain;
    for (const QChar unit : text) {
        if ((unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u'+' || unit == u'-')
            plain.append(unit);
        else if (unit != u',')
            return {};
    }
    // The loop checks characters but not their order, so misplaced signs or points are left to the
    // parser, whose failure counts as 0.
    return Decimal::Parse(QStringView(plain.data(), plain.size())).value_or(Decimal());
}

Currency UnformatToCurrency(QStringView text)
{
    return ReadNumber(text).ToCurrency().value_or(Currency());
}

QString UnformatNumber(QStringView text)
{
    const Decimal number = ReadNumber(text);
    return FormatFixed(number, number.Decimals());
}

QString FormatCommaText(QStringView text, int decimals)
{
    if (IsBlank(text))
        return QStringLiteral("0");
    // Commas are not removed here as in `ReadNumber`, so `FormatAmount` passes its text through
    // `UnformatNumber` first.
    return FormatFixed(Decimal::Parse(text).value_or(Decimal()), decimals, true);
}

} // namespace Kivaro::SEdit
