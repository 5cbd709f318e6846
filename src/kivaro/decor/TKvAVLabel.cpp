/*
 * Draws a caption as plain text, at an even pitch, or with each character in a cell proportional
 * to its width. DrawCaption chooses by FEqually and FCompatible and may first fit the font to the
 * label. ShadowVector alone decides on the shadow, so that RoomNeeded and the drawing methods
 * agree; a null vector means none.
 */
#include <kivaro/decor/TKvAVLabel.h>

#include <kivaro/decor/logic/LabelGeometry.h>
#include <kivaro/platform/canvas/Fonts.h>
#include <kivaro/shared/DrawEvenPitchText.h>
#include <kivaro/shared/Text.h>

#include <QPainter>

namespace Kivaro {

using namespace Platform;

TKvAVLabel::TKvAVLabel(QWidget* parent) : TCustomLabel(parent)
{
    SetAutoSize(false);
    SetShowAccelChar(false);
}

QPoint TKvAVLabel::ShadowVector() const
{
    if (FShadowType == stNone || FShadowWidth < 1 || FShadowColor.rgba() == FontColor().rgba())
        return {};
    const int distance = ClampToCanvas(FShadowWidth);
    const bool leftwards = FShadowType == stLeftTop || FShadowType == stLeftBottom;
    const bool upwards = FShadowType == stLeftTop || FShadowType == stRightTop;
    // Both components have the same size, so RoomNeeded can read x alone: stLeftBottom with a
    // width of 3 gives (-3, 3).
    return {leftwards ? -distance : distance, upwards ? -distance : distance};
}

TextFormat TKvAVLabel::Format() const
{
    return {.Alignment = Alignment(), .WordBreak = WordWrap(), .ShowAccelChar = ShowAccelChar()};
}

QSize TKvAVLabel::RoomNeeded(int width) const
{
    const int shadow = std::abs(ShadowVector().x());
    // The text wraps in what the shadow leaves free. Of a width of 100 and a shadow of 3, the text
    // is measured at 97, and the 3 are added back to both width and height.
    if (!FEqually)
        return MeasureLabelText(width - shadow) + QSize(shadow, shadow);
    const QSize line(TextWidth(font(), Caption()), TextHeight(font()));
    return line + (FCompatible ? QSize(shadow, shadow) : QSize(2 * std::max(ClampToCanvas(FMargin), 0), 0));
}

QSize TKvAVLabel::minimumSizeHint() const
{
    // A label that fits its font to its own size must be free to shrink, and a minimum taken from
    // the caption in the normal font would prevent that.
    return FEqually && FJustFontSize ? QSize(0, 0) : TCustomLabel::minimumSizeHint();
}

void TKvAVLabel::DrawCaption(QPainter& painter)
{
    if (!FEqually) {
        DrawPlain(painter);
        return;
    }
    // A caption without width has nothing to fit or to share out, so it ends here, before either
    // is tried.
    if (TextWidth(font(), Caption()) == 0)
        return;
    // The fitted font must be on the painter before the drawing starts, because
    // DrawInProportionalCells measures with painter.font() and not with the label's own font.
    if (FJustFontSize)
        painter.setFont(FittedFont());
    if (FCompatible) {
        DrawInProportionalCells(painter);
    } else {
        painter.setPen(FontColor());
        DrawEvenPitchText(painter, Caption(), TRect::From(rect()), FMargin);
    }
}

void TKvAVLabel::DrawPlain(QPainter& painter) const
{
    TRect room = TRect::From(rect());
    room.Top = TextRect().Top;
    const QPoint shadow = ShadowVector();
    const auto rects = LabelGeometry::MoveApart(room, shadow, Alignment(), Layout());
    // The shadow comes first so that the text lies on top where the two overlap.
    if (!shadow.isNull()) {
        painter.setPen(FShadowColor);
        DrawText(painter, Caption(), rects.Shadow, Format());
    }
    painter.setPen(FontColor());
    DrawText(painter, Caption(), rects.Text, Format());
}

QFont TKvAVLabel::FittedFont() const
{
    const auto measure = [this](int height) {
        const QFont trial = WithFontHeight(font(), height);
        return QSize(TextWidth(trial, Caption()), TextHeight(trial));
    };
    return WithFontHeight(font(), LabelGeometry::FitFontHeight(FontHeightOf(font()), size(), measure));
}

void TKvAVLabel::DrawInProportionalCells(QPainter& painter) const
{
    const QStringList characters = SplitIntoChars(Caption());
    QList<int> widths;
    for (const QString& character : characters)
        widths.append(TextWidth(painter.font(), character));
    const QList<int> lefts = LabelGeometry::ProportionalPositions(widths, width());
    const int top = LayoutOffset(Layout(), height(), TextHeight(painter.font()));

    // Halves an offset but never turns a shadow of 1 into 0: 3 becomes 2, -3 becomes -2 and 1
    // stays 1.
    const auto halfAwayFromZero = [](int pixels) { return pixels - pixels / 2; };
    const QPoint shadow = ShadowVector();
    for (qsizetype i = 0; i < lefts.size(); ++i) {
        if (!shadow.isNull()) {
            painter.setPen(FShadowColor);
            TextOut(painter, lefts[i] + halfAwayFromZero(shadow.x()), top + halfAwayFromZero(shadow.y()),
                    characters[i]);
        }
        painter.setPen(FontColor());
        TextOut(painter, lefts[i], top, characters[i]);
    }
}

} // namespace Kivaro

#include "moc_TKvAVLabel.cpp"
