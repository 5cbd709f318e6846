#include <kivaro/shared/Text.h>

#include <algorithm>
#include <utility>

namespace Kivaro {

namespace {

int WidthOf(QChar unit)
{
    const char16_t code = unit.unicode();
    return code <= u'~' || (code >= 0xFF40 && code <= 0xFF9F) ? 1 : 2;
}

/// The number of units of the code point at `index`.
qsizetype UnitsAt(QStringView text, qsizetype index)
{
    return IsHighSurrogateChar(text[index]) && index + 1 < text.size() ? 2 : 1;
}

// In the order of the half-width block, which starts at U+FF66.
constexpr QStringView Katakana = u"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
                                 u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr char16_t FirstHalfWidthKatakana = 0xFF66;
// Unicode puts a voiced kana one place after its plain form and a half-voiced one two places after it.
constexpr QStringView Voiced = u"ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
constexpr QStringView HalfVoiced = u"パピプペポ";

// For " ' , and \ a Japanese keyboard gives other characters than their full-width twins.
constexpr QStringView FullWidthSigns = u"\u3000”’、￥。「」";
constexpr QStringView HalfWidthSigns = u" \"',\\｡｢｣";
constexpr QStringView UnconvertedTwins = u"＂＇，＼";
constexpr char16_t FullWidthOffset = 0xFEE0;
// The lowest of all the characters above: the right single quotation mark.
constexpr char16_t FirstConverted = u'’';

// What an input method gives for the keys "-", "/", "." and "," where the half-width form is not the key's
// own character: in hiragana mode the minus is "−" or "ー" and the slash "・", in half-width katakana "ｰ".
constexpr QStringView SignsOfKeys = u"−ｰ・･｡，､";
constexpr QStringView KeysOfSigns = u"--//.,,";

QChar HalfWidthKana(char16_t kana)
{
    return QChar(static_cast<char16_t>(FirstHalfWidthKatakana + Katakana.indexOf(QChar(kana))));
}

void AppendHalfWidthUnit(QString& result, QChar unit)
{
    const char16_t code = unit.unicode();
    if (const qsizetype sign = FullWidthSigns.indexOf(unit); sign >= 0)
        result.append(HalfWidthSigns[sign]);
    else if (code >= u'！' && code <= u'～' && !UnconvertedTwins.contains(unit))
        result.append(QChar(code - FullWidthOffset));
    else if (Katakana.contains(unit))
        result.append(HalfWidthKana(code));
    else if (Voiced.contains(unit))
        result.append(HalfWidthKana(code - 1)).append(u'ﾞ');
    else if (HalfVoiced.contains(unit))
        result.append(HalfWidthKana(code - 2)).append(u'ﾟ');
    else
        result.append(unit);
}

/// Every character that changes lies at U+2019 or above, so a text below it, such as a field name in Latin
/// letters, stays as it is.
bool KeepsItsWidth(QStringView text)
{
    return std::ranges::all_of(text, [](QChar unit) { return unit.unicode() < FirstConverted; });
}

} // namespace

int CharCount(QStringView text)
{
    return static_cast<int>(text.size() - std::ranges::count_if(text, IsLowSurrogateChar));
}

TCharRange CharRange(QStringView text, int start, int count)
{
    const qint64 last = qint64(start) + count - 1;
    if (text.isEmpty())
        return {start, static_cast<int>(last), count};

    TCharRange range{};
    qsizetype index = 0;
    for (int point = 1; index < text.size() && point <= last; ++point) {
        if (point == start)
            range.First = static_cast<int>(index) + 1;
        index += UnitsAt(text, index);
    }
    range.Last = static_cast<int>(index);
    range.Length = range.Last - range.First + 1;
    return range;
}

QString CharCopy(QStringView text, int start, int count)
{
    const TCharRange range = CharRange(text, start, count);
    return range.First > 0 ? text.mid(range.First - 1, range.Length).toString() : QString();
}

QStringList SplitIntoChars(QStringView text)
{
    QStringList characters;
    for (const char32_t codePoint : text.toUcs4())
        characters.append(QStringView(QChar::fromUcs4(codePoint)).toString());
    return characters;
}

int HalfWidthLength(QStringView text)
{
    int width = 0;
    for (qsizetype index = 0; index < text.size(); index += UnitsAt(text, index))
        width += WidthOf(text[index]);
    return width;
}

int HalfWidthLengthOfUnits(QStringView text)
{
    int width = 0;
    for (const QChar unit : text)
        width += WidthOf(unit);
    return width;
}

QString CutToHalfWidth(QStringView text, int width)
{
    qsizetype index = 0;
    while (index < text.size() && (width -= WidthOf(text[index])) >= 0)
        index += UnitsAt(text, index);
    return text.first(index).toString();
}

QString ToHalfWidth(QStringView text)
{
    if (KeepsItsWidth(text))
        return text.toString();
    QString result;
    result.reserve(text.size());
    for (const QChar unit : text)
        AppendHalfWidthUnit(result, unit);
    return result;
}

void AppendHalfWidth(QString& to, QStringView text)
{
    if (KeepsItsWidth(text)) {
        to.append(text);
        return;
    }
    for (const QChar unit : text)
        AppendHalfWidthUnit(to, unit);
}

QString ToKeyCharacters(QStringView text)
{
    QString result = ToHalfWidth(text);
    for (QChar& unit : result) {
        if (const qsizetype sign = SignsOfKeys.indexOf(unit); sign >= 0)
            unit = KeysOfSigns[sign];
    }
    return result;
}

int Line_GetS(QStringView text, QStringView separator, QStringList& list)
{
    list = SplitText(text, separator);
    return static_cast<int>(list.size());
}

QStringList SplitText(QStringView text, QStringView separator)
{
    QStringList items;
    QString item;
    bool continuing = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"') {
            while (++i < text.size() && text[i] != u'"')
                item.append(text[i]);
            continuing = false;
        } else if (text.sliced(i, 1) == separator) {
            items.append(std::exchange(item, {}));
            continuing = false;
        } else {
            if (!std::exchange(continuing, true))
                item.clear();
            item.append(text[i]);
        }
    }
    items.append(item);
    return items;
}

} // namespace Kivaro
