/*
 * Computes where label text goes, from sizes and alignments alone, with no painter or widget.
 * Alignment and layout are both reduced to an Anchor, so one set of formulas serves the horizontal
 * and the vertical axis. MoveApart and RotatedOrigin apply these per axis, while
 * ProportionalPositions and FitFontHeight work on measured widths.
 */
#include <kivaro/decor/logic/LabelGeometry.h>

#include <numeric>

namespace Kivaro::LabelGeometry {

using namespace Platform;

namespace {

/// An alignment or a layout: both say the same of their axis.
enum class Anchor { Start, Middle, End };

Anchor AnchorOf(TAlignment alignment)
{
    return alignment == taLeftJustify ? Anchor::Start : alignment == taCenter ? Anchor::Middle : Anchor::End;
}

Anchor AnchorOf(TTextLayout layout)
{
    return layout == tlTop ? Anchor::Start : layout == tlCenter ? Anchor::Middle : Anchor::End;
}

/// Along one axis: the later of text and shadow starts later, and the earlier one ends earlier.
void MoveApartAlong(ShadowedRects& rects, int TRect::*start, int TRect::*end, int offset, Anchor anchor)
{
    TRect& earlier = offset < 0 ? rects.Shadow : rects.Text;
    TRect& later = offset < 0 ? rects.Text : rects.Shadow;
    const int distance = std::abs(offset);
    // The delay moves the start of the later rectangle, and the rest of the distance is taken from
    // the end of the earlier one. For 0 to 100 and an offset of 5, Start gives the text 0 to 95
    // and the shadow 5 to 100; End leaves the shadow whole and ends the text at 95.
    const int delay = anchor == Anchor::Start ? distance : anchor == Anchor::Middle ? distance / 2 : 0;
    later.*start += delay;
    earlier.*end -= distance - delay;
}

/// Where something of `length` begins when it runs up the axis.
int Forwards(Anchor anchor, int room, int length)
{
    return anchor == Anchor::Start ? 0 : anchor == Anchor::Middle ? (room - length) / 2 : room - length;
}

/// Where it begins when it runs down the axis.
int Backwards(Anchor anchor, int room, int length)
{
    // The result is the high end of the text, which extends towards zero from there. With a room
    // of 100 and a length of 40, Start gives 100 and covers 60 to 100, Middle gives 70 and End
    // gives 40.
    return anchor == Anchor::Start ? room : anchor == Anchor::Middle ? (room + length) / 2 : length;
}

} // namespace

ShadowedRects MoveApart(TRect rect, QPoint offset, TAlignment alignment, TTextLayout layout)
{
    ShadowedRects rects{rect, rect};
    MoveApartAlong(rects, &TRect::Left, &TRect::Right, offset.x(), AnchorOf(alignment));
    MoveApartAlong(rects, &TRect::Top, &TRect::Bottom, offset.y(), AnchorOf(layout));
    return rects;
}

QList<int> ProportionalPositions(const QList<int>& widths, int room)
{
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
    // This also keeps the division by total below from dividing by zero.
    if (total <= 0)
        return {};

    QList<int> positions;
    double before = 0;
    for (const int width : widths) {
        const double share = double(width) * room / total;
        // Half the spare share centres the character, and the second term is where its share
        // begins. Widths 10 and 30 in a room of 80 get shares of 20 and 60 and so positions 5 and
        // 35. In a room that is too small the spare part is negative and neighbours overlap.
        positions.append(int((share - width) / 2 + before * room / total));
        before += width;
    }
    return positions;
}

int FitFontHeight(int height, QSize room, const std::function<QSize(int height)>& measure)
{
    constexpr int smallest = -1;
    constexpr int largest = -4096;

    QSize text = measure(height);
    if (text.width() > room.width()) {
        // Heights are negative, so adding one makes the font smaller. At -1 the text is returned
        // even if it is still too wide.
        while (text.width() > room.width() && height < smallest)
            text = measure(++height);
        return height;
    }
    while (text.width() < room.width() && text.height() <= room.height() && height > largest)
        text = measure(--height);
    // Growing stops one step late when the width overshoots, so that step is taken back: widths of
    // 97 at -11 and 104 at -12 give -11 for a room of 100. A step that overshoots just the height
    // is kept. The bound of -4096 ends the loop if the measured text never fills the room.
    return text.width() > room.width() ? height + 1 : height;
}

QPoint RotatedOrigin(QSize room, QSize text, int quarterTurns, TAlignment alignment, TTextLayout layout)
{
    const Anchor along = AnchorOf(alignment);
    const Anchor across = AnchorOf(layout);
    // After an odd number of turns the line runs along the height. For one turn, a text of 80 by
    // 20 at the left and top of a room of 50 by 200 starts at (0, 200) and covers 120 to 200
    // upwards.
    switch (quarterTurns) {
    case 1:
        return {Forwards(across, room.width(), text.height()), Backwards(along, room.height(), text.width())};
    case 2:
        return {Backwards(along, room.width(), text.width()),
                Backwards(across, room.height(), text.height())};
    case 3:
        return {Backwards(across, room.width(), text.height()), Forwards(along, room.height(), text.width())};
    default:
        return {Forwards(along, room.width(), text.width()), Forwards(across, room.height(), text.height())};
    }
}

} // namespace Kivaro::LabelGeometry
