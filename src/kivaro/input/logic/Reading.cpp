#include <kivaro/input/logic/Reading.h>

#include <kivaro/shared/Text.h>

#include <algorithm>

namespace Kivaro::SEdit {

namespace {

/// Conversion only ever moves a text down this list.
enum class Script { Converted, Latin, Katakana, Hiragana };

Script ScriptOf(const QString& text)
{
    Script script = Script::Latin;
    for (const QChar unit : text) {
        if (unit.script() == QChar::Script_Hiragana)
            script = Script::Hiragana;
        else if (unit.script() == QChar::Script_Katakana)
            script = std::max(script, Script::Katakana);
        else if (!unit.isPunct() && HalfWidthLength(ToHalfWidth(QStringView(&unit, 1))) > 1)
            return Script::Converted;
    }
    return script;
}

QString ToKatakana(QString text)
{
    constexpr char16_t offset = u'ア' - u'あ';
    for (QChar& unit : text) {
        if (unit >= u'ぁ' && unit <= u'ゖ')
            unit = QChar(unit.unicode() + offset);
    }
    return text;
}

/// Also spells out the kana that have no half-width form of their own.
QString ToHalfWidthKatakana(const QString& text)
{
    constexpr QStringView rare = u"ヮヰヱヵヶ・";
    constexpr QStringView usual = u"ワイエカケ･";
    QString kana = ToKatakana(text).replace(u'ヴ', QStringLiteral("ウ゛"));
    for (qsizetype i = 0; i < rare.size(); ++i)
        kana.replace(rare[i], usual[i]);
    return ToHalfWidth(kana);
}

} // namespace

void Reading::Follow(const QString& preedit)
{
    if (preedit.isEmpty() || ScriptOf(preedit) >= ScriptOf(FUnconverted))
        FUnconverted = preedit;
}

QString Reading::Of(const QString& committed) const
{
    QString reading = ToHalfWidthKatakana(FUnconverted);
    // A final "n" stays a letter until the input method converts it.
    if (reading.endsWith(u'n') && !ToHalfWidth(committed).endsWith(u'n', Qt::CaseInsensitive))
        reading.back() = u'ﾝ';
    return reading;
}

} // namespace Kivaro::SEdit
