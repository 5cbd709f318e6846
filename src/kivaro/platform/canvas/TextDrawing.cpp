#include <kivaro/platform/canvas/TextDrawing.h>

#include <kivaro/platform/canvas/Colors.h>

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <vector>

namespace Kivaro::Platform {

namespace {

int QtFlags(TextFormat format)
{
    int flags = Qt::AlignTop;
    if (format.Alignment == taCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= format.Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    flags |= format.RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    if (format.ShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    if (format.ExpandTabs)
        flags |= Qt::TextExpandTabs;
    return flags;
}

// Qt would show a CR as a blank.
QString WithLineFeeds(QString text)
{
    if (text.contains(u'\r'))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return text;
}

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

/// Japanese and Chinese characters, which stand without blanks between them.
bool IsWide(char32_t c)
{
    if (c >= 0xFF61 && c <= 0xFF9F) // half-width katakana
        return false;
    const QChar::Script script = QChar::script(c);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

char32_t CodePointBefore(const QString& text, qsizetype at)
{
    if (at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
    return text[at - 1].unicode();
}

char32_t CodePointAt(const QString& text, qsizetype at)
{
    if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
}

/// Whether there is a blank or a Japanese character at all. Most texts of a grid, numbers and dates, have
/// neither and need not be measured.
bool MayBreak(const QString& text)
{
    constexpr char16_t firstWide = 0x2E80;
    return std::ranges::any_of(text,
                               [](QChar c) { return IsBlank(c.unicode()) || c.unicode() >= firstWide; });
}

/// Where a line may end. Of the places where Unicode lets a line break, only those after a blank, and those
/// beside Japanese or Chinese characters: a number such as 1,234,567 or a word such as A-12 stays whole.
std::vector<qsizetype> LineEnds(const QString& text)
{
    std::vector<qsizetype> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        const char32_t before = CodePointBefore(text, at);
        if (IsBlank(before) || IsWide(before) || IsWide(CodePointAt(text, at)))
            ends.push_back(at);
    }
    ends.push_back(text.size());
    return ends;
}

QString WithoutTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && IsBlank(text[end - 1].unicode()))
        --end;
    return text.first(end).toString();
}

/// The advance of the text up to each of its code units, character by character. It leaves out what the
/// shaping of a whole line adds or takes away, such as kerning, so it only tells where a line will about
/// end; the exact width of a line is measured.
std::vector<qint64> AdvancesUpTo(const QFontMetrics& metrics, const QString& text)
{
    std::vector<qint64> advances(text.size() + 1, 0);
    QHash<char16_t, int> known;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        auto found = known.constFind(unit);
        if (found == known.cend())
            found = known.insert(unit, text[i].isSurrogate() ? 0 : metrics.horizontalAdvance(text[i]));
        advances[i + 1] = advances[i] + *found;
    }
    return advances;
}

/// Fills lines of `width` pixels word by word. A word that is wider stays whole on a line of its own.
/// Stops after `mostLines` lines.
void BreakParagraph(const QFontMetrics& metrics, int flags, const QString& text, int width,
                    QStringList& lines, qsizetype mostLines)
{
    const auto widthOf = [&](const QString& line) { return metrics.size(flags, line).width(); };
    if (!MayBreak(text)) {
        lines << text;
        return;
    }
    // A long text that is far too wide need not be measured whole to know that it does not fit.
    const std::vector<qint64> advances = AdvancesUpTo(metrics, text);
    if (advances.back() <= 2 * qint64{width} && widthOf(text) <= width) {
        lines << text;
        return;
    }
    const auto line = [&](qsizetype start, qsizetype end) {
        return WithoutTrailingBlanks(QStringView(text).sliced(start, end - start));
    };
    const std::vector<qsizetype> ends = LineEnds(text);
    const auto fits = [&](qsizetype start, std::size_t end) {
        return widthOf(line(start, ends[end])) <= width;
    };

    // Each line takes its first word, and then the words that follow while the line still fits. Measuring
    // each longer line in turn would take time by the square of the words on a line, so the advances tell
    // where the line about ends, and measuring goes on from there.
    qsizetype start = 0;
    std::size_t guess = 0;
    for (std::size_t end = 0; end < ends.size() && lines.size() < mostLines; start = ends[end++]) {
        guess = std::max(guess, end);
        while (guess + 1 < ends.size() && advances[ends[guess + 1]] - advances[start] <= width)
            ++guess;
        std::size_t last = guess;
        while (last > end && !fits(start, last))
            --last;
        while (last + 1 < ends.size() && fits(start, last + 1))
            ++last;
        lines << line(start, ends[last]);
        end = last;
    }
}

/// The lines of `text` as the platform sets them: they end at line feeds, and with `WordBreak` also where
/// the next word would pass beyond `width`. No more than `mostLines` lines are set.
QString LaidOut(const QFontMetrics& metrics, const QString& text, int width, TextFormat format,
                qsizetype mostLines = std::numeric_limits<qsizetype>::max())
{
    const QString lines = WithLineFeeds(text);
    if (!format.WordBreak)
        return lines;
    QStringList broken;
    for (const QString& paragraph : lines.split(u'\n')) {
        if (broken.size() >= mostLines)
            break;
        BreakParagraph(metrics, QtFlags(format), paragraph, width, broken, mostLines);
    }
    return broken.join(u'\n');
}

} // namespace

int TextWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

int TextHeight(const QFont& font)
{
    return QFontMetrics(font).height();
}

QSize MeasureText(const QFont& font, const QString& text, int width, TextFormat format)
{
    // The alignment does not change the size, but a centred box would be rounded outwards on both sides.
    format.Alignment = taLeftJustify;
    const QFontMetrics metrics(font);
    const QRect room(0, 0, std::max(width, 0), 0);
    return metrics.boundingRect(room, QtFlags(format), LaidOut(metrics, text, width, format)).size();
}

void TextOut(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

void DrawText(QPainter& painter, const QString& text, TRect rect, TextFormat format)
{
    if (text.isEmpty() || rect.IsEmpty())
        return;
    // Lines are set from the top, and those below the rectangle are clipped away: they need not be set.
    const QFontMetrics metrics = painter.fontMetrics();
    const qsizetype showing =
        rect.Height() / std::max(1, std::min(metrics.height(), metrics.lineSpacing())) + 2;
    painter.drawText(rect.ToQRect(), QtFlags(format), LaidOut(metrics, text, rect.Width(), format, showing));
}

void DrawEmbossedText(QPainter& painter, const QString& text, TRect rect, TextFormat format)
{
    const QPen pen = painter.pen();
    painter.setPen(clBtnHighlight);
    DrawText(painter, text, rect.Moved(1, 1), format);
    painter.setPen(clBtnShadow);
    DrawText(painter, text, rect, format);
    painter.setPen(pen);
}

} // namespace Kivaro::Platform
