#include <kivaro/platform/canvas/TextDrawing.h>

#include <kivaro/platform/canvas/Colors.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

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
    if (format.WordBreak)
        flags |= Qt::TextWordWrap;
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
    const QRect room(0, 0, std::max(width, 0), 0);
    return QFontMetrics(font).boundingRect(room, QtFlags(format), WithLineFeeds(text)).size();
}

void TextOut(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

void DrawText(QPainter& painter, const QString& text, TRect rect, TextFormat format)
{
    if (!text.isEmpty() && !rect.IsEmpty())
        painter.drawText(rect.ToQRect(), QtFlags(format), WithLineFeeds(text));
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
