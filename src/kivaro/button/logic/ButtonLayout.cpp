/*
 * Works out where a button's glyph, caption and guide go in the client area, and how large that
 * area must be to hold them. Both entry points bound the distances first and then treat a glyph
 * beside the caption differently from one above or below it. The three placements are computed
 * separately from the same client and part sizes, so a change to one has to be matched by hand in
 * the others and in NeededClientSize. Nothing is clipped: in a client that is too small, parts can
 * overlap or stick out.
 */
#include <kivaro/button/logic/ButtonLayout.h>

#include <algorithm>

namespace Kivaro {

using Platform::TRect;

namespace {

constexpr int Automatic = -1;

ButtonArrangement Bounded(ButtonArrangement arrangement)
{
    // An Automatic distance has to come through this unchanged, since GlyphMargin tests for it
    // afterwards.
    for (int* distance : {&arrangement.Margin, &arrangement.Spacing, &arrangement.VerticalMargin})
        *distance = Platform::ClampToCanvas(*distance);
    return arrangement;
}

bool IsBesideCaption(Qt::Edge glyphEdge)
{
    return glyphEdge == Qt::LeftEdge || glyphEdge == Qt::RightEdge;
}

/// The distance of the glyph from its edge. `room` is what glyph and caption leave free on their axis.
int GlyphMargin(int room, const ButtonParts& parts, const ButtonArrangement& arrangement)
{
    if (arrangement.Margin != Automatic)
        return arrangement.Margin;
    const int spacing = parts.Glyph.width() == 0 || parts.Caption.width() == 0 ? 0 : arrangement.Spacing;
    // With 30 pixels of room, automatic spacing makes both margins and the gap 10. A spacing of 4
    // gives (30 - 4 + 1) / 2 = 13, and 13 + 4 + 13 fills the 30 again.
    return spacing == Automatic ? room / 3 : (room - spacing + 1) / 2;
}

QPoint GlyphPosition(const TRect& client, const ButtonParts& parts, const ButtonArrangement& arrangement)
{
    const QSize free = QSize(client.Width(), client.Height()) - parts.Glyph;
    const QSize room = free - parts.Caption;
    QPoint at((free.width() + 1) / 2, (free.height() + 1) / 2);
    if (IsBesideCaption(arrangement.GlyphEdge)) {
        const int margin = GlyphMargin(room.width(), parts, arrangement);
        // The margin counts from the glyph's own edge: in a client 60 wide, a glyph of 16 leaves
        // 44 free, so a margin of 2 puts it at 2 or at 42.
        at.setX(arrangement.GlyphEdge == Qt::LeftEdge ? margin : free.width() - margin);
    } else {
        const int margin = GlyphMargin(room.height(), parts, arrangement);
        at.setY(arrangement.GlyphEdge == Qt::TopEdge ? margin : free.height() - margin);
    }
    return at + QPoint(client.Left, client.Top);
}

/// Whether the caption has the whole client area to be centred in.
bool CaptionStandsAlone(const ButtonParts& parts, const ButtonArrangement& arrangement)
{
    return parts.Glyph.isEmpty() && (IsBesideCaption(arrangement.GlyphEdge) || !arrangement.GuideVisible);
}

TRect CaptionRect(const TRect& client, const ButtonParts& parts, const ButtonArrangement& arrangement)
{
    const int height = parts.Caption.height();
    const int centred = client.Top + (client.Height() - height) / 2;
    if (CaptionStandsAlone(parts, arrangement))
        return {client.Left, centred, client.Right, centred + height};

    const int topBesideGlyph = arrangement.GuideVisible ? client.Bottom - height : centred;
    const int glyphColumn = parts.Glyph.width() + arrangement.Margin;
    TRect rect = client;
    switch (arrangement.GlyphEdge) {
    case Qt::LeftEdge:
        rect.Top = topBesideGlyph;
        rect.Left += glyphColumn;
        break;
    case Qt::RightEdge:
        rect.Top = topBesideGlyph;
        rect.Right -= glyphColumn;
        break;
    case Qt::TopEdge:
        rect.Top = client.Bottom - height - arrangement.VerticalMargin;
        break;
    case Qt::BottomEdge:
        rect.Top += arrangement.VerticalMargin;
        break;
    }
    return rect;
}

TRect GuideRect(const TRect& client, const ButtonParts& parts, const ButtonArrangement& arrangement)
{
    int top = client.Top + arrangement.VerticalMargin;
    if (arrangement.GlyphEdge == Qt::BottomEdge) {
        // The caption is at the top in this layout, so the guide moves to the bottom. With the
        // client's bottom at 40 and a vertical margin of 2, a guide 10 high starts at 28 when
        // there is no glyph; beside a glyph, a caption 14 high makes it start at 24.
        const QSize line = parts.Glyph.isEmpty() ? parts.Guide : parts.Caption;
        top = client.Bottom - line.height() - arrangement.VerticalMargin;
    }
    return {client.Left + arrangement.Margin, top, client.Right, client.Bottom};
}

} // namespace

ButtonLayout CalcLayout(const TRect& client, const ButtonParts& parts, ButtonArrangement arrangement)
{
    arrangement = Bounded(arrangement);
    return {GlyphPosition(client, parts, arrangement), CaptionRect(client, parts, arrangement),
            GuideRect(client, parts, arrangement)};
}

QSize NeededClientSize(const ButtonParts& parts, ButtonArrangement arrangement)
{
    const auto [glyph, caption, guide] = parts;
    arrangement = Bounded(arrangement);
    const int side = std::max(arrangement.Margin, 0);
    const int gap = std::max(arrangement.Spacing, 0);
    const int top = std::max(arrangement.VerticalMargin, 0);

    if (IsBesideCaption(arrangement.GlyphEdge)) {
        // What is centred needs as much room below as the guide takes above.
        const int guideRow = guide.isEmpty() ? 0 : top + guide.height();
        const int centred = glyph.isEmpty() ? caption.height() : glyph.height();
        // For a 16 x 16 glyph, a 24 x 12 caption, a 12 x 9 guide, margins of 2 and a spacing of 4,
        // the width is 16 + 24 + 8 + 4 = 52. The guide row is 11, so the height is 16 + 22 = 38.
        return {std::max(glyph.width() + caption.width() + 2 * gap, guide.width()) + 2 * side,
                std::max(centred + 2 * guideRow, caption.height() + guideRow)};
    }
    // The guide stands in a corner, level with the centred glyph.
    const int glyphRow = glyph.isEmpty() ? guide.width() : glyph.width() + 2 * guide.width();
    return {std::max(caption.width() + 2 * gap, glyphRow) + 2 * side,
            std::max(side + glyph.height(), top + guide.height()) + gap + caption.height() + top};
}

} // namespace Kivaro
