/*
 * Records fills and lines of text that touch the sheet, and replays them in the order they were
 * added, so later ones cover earlier ones.
 */
#include <kivaro/platform/canvas/TMetafile.h>

#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/canvas/TextDrawing.h>

#include <QPainter>

namespace Kivaro::Platform {

void TMetafile::FillRect(TRect rect, const QColor& color)
{
    const QRect visible = rect.ToQRect() & QRect({}, FSize);
    // The rectangle itself is tested too, because QRect's intersection swaps reversed edges and
    // could make an inverted one visible.
    if (!rect.IsEmpty() && !visible.isEmpty())
        FRecords.emplace_back(Fill{TRect::From(visible), color});
}

void TMetafile::TextOut(QPoint topLeft, const QString& line, const QFont& font, const QColor& color)
{
    // Unlike a fill, a line that is partly outside is kept whole.
    if (QRectF(topLeft, QSizeF(TextWidth(font, line), TextHeight(font))).intersects(QRectF({}, FSize)))
        FRecords.emplace_back(Text{topLeft, line, font, color});
}

void TMetafile::Draw(QPainter& painter, const QRect& target) const
{
    // Scaling divides by both sides of the sheet.
    if (FSize.isEmpty())
        return;

    painter.save();
    painter.translate(target.topLeft());
    painter.scale(qreal(target.width()) / FSize.width(), qreal(target.height()) / FSize.height());
    for (const Record& record : FRecords) {
        if (const auto* fill = std::get_if<Fill>(&record)) {
            // Qualified because the member of the same name hides the free function.
            Platform::FillRect(painter, fill->Rect, fill->Color);
        } else {
            const auto& text = std::get<Text>(record);
            painter.setFont(text.Font);
            painter.setPen(text.Color);
            Platform::TextOut(painter, text.TopLeft.x(), text.TopLeft.y(), text.Line);
        }
    }
    painter.restore();
}

} // namespace Kivaro::Platform
