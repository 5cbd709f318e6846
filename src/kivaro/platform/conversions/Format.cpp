/*
 * Builds a text from a pattern, replacing each placeholder with a converted argument. Format
 * copies plain characters and hands the rest to TakePlaceholder, which only splits it up; Convert
 * then matches the type letter against the argument and returns nullopt when they disagree.
 * Malformed syntax surfaces as a type that Convert does not accept, so Format throws in one place.
 */
#include <kivaro/platform/conversions/Format.h>

#include <kivaro/platform/Exception.h>
#include <kivaro/platform/conversions/Numbers.h>

namespace Kivaro::Platform {

namespace {

struct Placeholder {
    // Unset means the next argument in turn.
    std::optional<int> Index;
    bool LeftAligned = false;
    int Width = 0;
    // Unset leaves the default to Convert: the whole text, two decimals or one digit.
    std::optional<int> Precision;
    QChar Type;
};

bool Take(QStringView& text, QChar character)
{
    const bool found = text.startsWith(character);
    text = text.mid(found ? 1 : 0);
    return found;
}

/// Takes up to four digits: more are no sensible width, and leave the placeholder malformed.
int TakeNumber(QStringView& text)
{
    int number = 0;
    for (int i = 0; i < 4 && !text.isEmpty() && text.front().isDigit(); ++i, text = text.sliced(1))
        number = number * 10 + text.front().digitValue();
    return number;
}

/// Takes what follows a per cent sign off the front of `text`.
Placeholder TakePlaceholder(QStringView& text)
{
    Placeholder placeholder;
    // Read on a copy, as digits are an index only when a colon follows; in %2d they are the width.
    QStringView afterIndex = text;
    if (const int index = TakeNumber(afterIndex); Take(afterIndex, u':')) {
        placeholder.Index = index;
        text = afterIndex;
    }
    placeholder.LeftAligned = Take(text, u'-');
    placeholder.Width = TakeNumber(text);
    if (Take(text, u'.'))
        placeholder.Precision = TakeNumber(text);
    placeholder.Type = text.isEmpty() ? QChar() : text.front().toLower();
    text = text.mid(1);
    return placeholder;
}

std::optional<QString> Convert(const Placeholder& placeholder, const FormatArgument& argument)
{
    const QChar type = placeholder.Type;
    // left(-1) gives the whole text.
    if (const auto* text = std::get_if<QString>(&argument); text && type == u's')
        return text->left(placeholder.Precision.value_or(-1));
    if (const auto* value = std::get_if<Extended>(&argument); value && (type == u'f' || type == u'n'))
        return FormatFixed(*value, placeholder.Precision.value_or(2), type == u'n');

    const auto* integer = std::get_if<qint64>(&argument);
    const int digits = placeholder.Precision.value_or(1);
    if (integer && type == u'd')
        return ZeroFilled(*integer, digits);
    // Negative integers show their two's complement: -1 is sixteen Fs.
    if (integer && type == u'x')
        return QString::number(static_cast<quint64>(*integer), 16).toUpper().rightJustified(digits, u'0');
    return std::nullopt;
}

} // namespace

QString Format(QStringView pattern, const QList<FormatArgument>& arguments)
{
    QString result;
    qsizetype next = 0;
    for (QStringView rest = pattern; !rest.isEmpty();) {
        // Of %% the first is dropped here and the second copied as plain text. A lone % at the end
        // goes on and throws, as its type is null.
        if (!Take(rest, u'%') || rest.startsWith(u'%')) {
            result += rest.front();
            rest = rest.sliced(1);
            continue;
        }
        const Placeholder placeholder = TakePlaceholder(rest);
        // An index also moves the count: after %1:s, a plain %s takes argument 2.
        next = placeholder.Index.value_or(next);
        const std::optional<QString> text =
            next < arguments.size() ? Convert(placeholder, arguments[next++]) : std::nullopt;
        if (!text)
            throw EConvertError(QStringLiteral("書式 '%1' が正しくないか、引数と合いません。").arg(pattern));
        result += placeholder.LeftAligned ? text->leftJustified(placeholder.Width)
                                          : text->rightJustified(placeholder.Width);
    }
    return result;
}

} // namespace Kivaro::Platform
