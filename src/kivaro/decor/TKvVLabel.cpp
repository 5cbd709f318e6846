/*
 * Draws one line of plain text turned by quarter turns. LineSize, measured with PlainFont, gives
 * both the room that the label asks for and the corner about which DrawCaption turns the text, so
 * drawing has to use that same font.
 */
#include <kivaro/decor/TKvVLabel.h>

#include <kivaro/decor/logic/LabelGeometry.h>

#include <QPainter>

namespace Kivaro {

using namespace Platform;

TKvVLabel::TKvVLabel(QWidget* parent) : TCustomLabel(parent)
{
    SetAutoSize(false);
}

QFont TKvVLabel::PlainFont() const
{
    QFont plain = font();
    plain.setStyleName({});
    plain.setWeight(QFont::Normal);
    plain.setItalic(false);
    plain.setUnderline(false);
    plain.setStrikeOut(false);
    return plain;
}

QSize TKvVLabel::LineSize() const
{
    const QFont plain = PlainFont();
    return {TextWidth(plain, Caption()), TextHeight(plain)};
}

QSize TKvVLabel::RoomNeeded(int /*width*/) const
{
    return FAngle == va90 || FAngle == va270 ? LineSize().transposed() : LineSize();
}

void TKvVLabel::DrawCaption(QPainter& painter)
{
    if (!isEnabled())
        return;
    const int quarterTurns = FAngle;
    painter.translate(LabelGeometry::RotatedOrigin(size(), LineSize(), quarterTurns, Alignment(), Layout()));
    // QPainter turns clockwise and FAngle counts counter-clockwise, so va90 becomes 270 degrees.
    // Translating first puts the centre of the turn at the corner of the line.
    painter.rotate((360 - 90 * quarterTurns) % 360);
    painter.setFont(PlainFont());
    painter.setPen(FontColor());
    TextOut(painter, 0, 0, Caption());
}

} // namespace Kivaro

#include "moc_TKvVLabel.cpp"
