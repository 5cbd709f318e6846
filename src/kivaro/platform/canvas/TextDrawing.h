#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QFont>
#include <QSize>
#include <QString>

class QPainter;

/// Text in whole pixels. It is drawn in the painter's font and pen colour, without a background:
///
/// ```cpp
/// const TextFormat format{.Alignment = taCenter, .WordBreak = true};
/// cell.Top += (cell.Height() - MeasureText(painter.font(), text, cell.Width(), format).height()) / 2;
/// DrawText(painter, text, cell, format);
/// ```
namespace Kivaro::Platform {

/// How a text is set in a rectangle. It always starts at the top; CR, LF and CR LF each end a line.
struct TextFormat {
    TAlignment Alignment = taLeftJustify;
    /// Lines that are too long break after a blank, or between Japanese characters. A word that does not
    /// fit, such as the number 1,234,567, stays whole and is clipped.
    bool WordBreak = false;
    /// "&" underlines the next character, and "&&" shows as "&".
    bool ShowAccelChar = false;
    /// A tab leads to the next stop; the stops are eight characters apart.
    bool ExpandTabs = false;
    /// The text reads from the right, and left and right alignment change places.
    bool RightToLeft = false;
};

/// How far below the top of `room` pixels a text of `height` pixels starts.
constexpr int LayoutOffset(TTextLayout layout, int room, int height)
{
    return layout == tlTop ? 0 : layout == tlCenter ? (room - height) / 2 : room - height;
}

/// The width of `text` as one line, taken literally.
KIVARO_EXPORT int TextWidth(const QFont& font, const QString& text);
/// The height of one line.
KIVARO_EXPORT int TextHeight(const QFont& font);
/// The room that `DrawText` needs. `width` matters only for `WordBreak`.
KIVARO_EXPORT QSize MeasureText(const QFont& font, const QString& text, int width, TextFormat format = {});

/// Draws one line, literally and unclipped, with its top left corner at (x, y).
KIVARO_EXPORT void TextOut(QPainter& painter, int x, int y, const QString& text);
/// Draws `text` from the top of `rect`, clipped to it.
KIVARO_EXPORT void DrawText(QPainter& painter, const QString& text, TRect rect, TextFormat format = {});
/// `DrawText` in the look of a disabled control: grey, on a highlight one pixel down and to the right.
KIVARO_EXPORT void DrawEmbossedText(QPainter& painter, const QString& text, TRect rect,
                                    TextFormat format = {});

} // namespace Kivaro::Platform
