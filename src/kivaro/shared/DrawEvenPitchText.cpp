/*
 * Draws each character of a text as a cell of its own, so that the characters stand evenly between
 * two margins whatever their widths. Both ends are fixed first, and the characters between them
 * are placed by interpolation.
 */
#include <kivaro/shared/DrawEvenPitchText.h>

#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/shared/Text.h>

#include <QPainter>

namespace Kivaro {

using namespace Platform;

void DrawEvenPitchText(QPainter& painter, const QString& text, TRect rect, int margin)
{
    const QFont font = painter.font();
    const int textWidth = TextWidth(font, text);
    // Empty text has no width and stops here, before `characters.last()` is called on an empty
    // list.
    if (textWidth == 0)
        return;

    margin = ClampToCanvas(margin);
    const int left = rect.Left + margin;
    const int right = rect.Right - margin;
    const QStringList characters = SplitIntoChars(text);
    const qsizetype last = characters.size() - 1;
    const int lastLeft = right - TextWidth(font, characters.last());

    for (qsizetype i = 0; i <= last; ++i) {
        const QString& character = characters[i];
        const int width = TextWidth(font, character);
        const auto draw = [&](int from, int to, TAlignment alignment) {
            DrawText(painter, character, {from, rect.Top, to, rect.Bottom},
                     {.Alignment = alignment, .ShowAccelChar = true});
        };

        if (last == 0 || (last == 2 && i == 1)) {
            draw(left, right, taCenter);
        } else if (i == 0) {
            const int gap = last > 2 ? int((right - left - textWidth) / last) : 0;
            draw(left, left + width + gap, taLeftJustify);
        } else if (i == last) {
            draw(lastLeft, right, taRightJustify);
        } else {
            // Multiplying before dividing keeps the steps even: with `left` 10, `lastLeft` 102 and
            // four characters, x is 40 and then 71, where dividing first would give 70.
            const int x = left + int(i * (lastLeft - left) / last);
            draw(x, x + width, taLeftJustify);
        }
    }
}

} // namespace Kivaro
