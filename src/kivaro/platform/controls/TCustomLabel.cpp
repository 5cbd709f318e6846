/*
 * Sizes and paints a caption on a flat face. The setters store a value and repaint, and those that
 * can change the room the text takes go on to AdjustBounds, which resizes a freely placed label.
 * Layouts get their answer from the size hints instead. Measuring and drawing both use
 * GetLabelText and Format, so a descendant that overrides either one keeps the two in step.
 */
#include <kivaro/platform/controls/TCustomLabel.h>

#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/controls/Align.h>

#include <QEvent>
#include <QPainter>

namespace Kivaro::Platform {

TCustomLabel::TCustomLabel(QWidget* parent) : TGraphicControl(parent)
{
    resize(65, 17);
}

void TCustomLabel::SetCaption(const QString& value)
{
    if (!SetAndRepaint(FCaption, value))
        return;
    AcceleratorChanged();
    AdjustBounds();
}

void TCustomLabel::SetAutoSize(bool value)
{
    if (StoreIfChanged(FAutoSize, value))
        AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool value)
{
    if (SetAndRepaint(FWordWrap, value))
        AdjustBounds();
}

void TCustomLabel::SetShowAccelChar(bool value)
{
    SetAndRelayout(FShowAccelChar, value);
    AcceleratorChanged();
}

void TCustomLabel::Loaded()
{
    // AdjustBounds leaves the geometry alone while Loading() holds, so the size is settled here.
    AdjustBounds();
}

void TCustomLabel::changeEvent(QEvent* event)
{
    TGraphicControl::changeEvent(event);
    // uic sets the font by a plain call, ahead of AutoSize and Caption. That must not cost the stored size.
    if (event->type() == QEvent::FontChange && (IsLoaded() || !FCaption.isEmpty()))
        AdjustBounds();
}

// The size

TextFormat TCustomLabel::Format() const
{
    return {.Alignment = FAlignment,
            .WordBreak = FWordWrap,
            .ShowAccelChar = FShowAccelChar,
            .ExpandTabs = true,
            .RightToLeft = isRightToLeft()};
}

QSize TCustomLabel::MeasureLabelText(int width) const
{
    QString text = GetLabelText();
    if (text.isEmpty() || (FShowAccelChar && text == u"&"))
        text += u' ';
    return MeasureText(font(), text, width, Format());
}

void TCustomLabel::AdjustBounds()
{
    // Comes before the early return, because a label inside a layout still has to announce its new
    // hint.
    updateGeometry();
    if (!FAutoSize || Loading() || IsLaidOut(this))
        return;
    const QSize size = MeasureLabelText(width());
    // The edge that the text is aligned to stays put. A right-aligned label at x 10 that shrinks
    // from 100 to 60 pixels moves to x 50, so it still ends at 110.
    const bool keepsRightEdge = FAlignment == (isRightToLeft() ? taLeftJustify : taRightJustify);
    setGeometry({pos() + QPoint(keepsRightEdge ? width() - size.width() : 0, 0), size});
}

QSize TCustomLabel::sizeHint() const
{
    constexpr int comfortableLineLength = 40;
    return RoomNeeded(comfortableLineLength * TextWidth(font(), QStringLiteral("x")));
}

QSize TCustomLabel::minimumSizeHint() const
{
    // Wrapping at width 0 gives the narrowest usable width. One line is enough as height, since
    // heightForWidth supplies the real one.
    return FWordWrap ? QSize(RoomNeeded(0).width(), TextHeight(font())) : sizeHint();
}

// Painting

TRect TCustomLabel::TextRect() const
{
    const TRect client = TRect::From(rect());
    if (FLayout == tlTop)
        return client;
    return client.Moved(0, LayoutOffset(FLayout, height(), MeasureLabelText(width()).height()));
}

void TCustomLabel::Paint(QPainter& painter)
{
    if (!FTransparent)
        FillFace(painter);
    DrawCaption(painter);
}

void TCustomLabel::FillFace(QPainter& painter)
{
    FillRect(painter, TRect::From(rect()), Color());
}

void TCustomLabel::DrawCaption(QPainter& painter)
{
    DoDrawText(painter, TextRect(), FontColor());
}

void TCustomLabel::DoDrawText(QPainter& painter, TRect rect, const QColor& color) const
{
    painter.setPen(color);
    if (isEnabled())
        DrawText(painter, GetLabelText(), rect, Format());
    else
        DrawEmbossedText(painter, GetLabelText(), rect, Format());
}

} // namespace Kivaro::Platform

#include "moc_TCustomLabel.cpp"
