/*
 * Draws a captioned panel inside a border, two bevels and padding, and can fit its size to its
 * children. Every frame width ends up in the contents margins, which the size and fitting code
 * reads back, so FrameWidth and Paint must agree on how thick the frame is. Sizes are asked for
 * through RequestSize, which serves both a surrounding layout and free placement. Changes to the
 * children arrive through Dispatch and eventFilter and end in FitToChildren, which only acts once
 * loading is over.
 */
#include <kivaro/platform/controls/TCustomPanel.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/canvas/Bevels.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/platform/canvas/ThinLines.h>
#include <kivaro/platform/controls/Align.h>

#include <QChildEvent>
#include <QLayout>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <climits>

namespace Kivaro::Platform {

namespace {

constexpr QSize DefaultSize(185, 41);

} // namespace

TCustomPanel::TCustomPanel(QWidget* parent) : Hosted(parent)
{
    UseSignalsOf(this);
    // Without tracking, Qt reports mouse moves only while a button is held.
    setMouseTracking(true);
    resize(DefaultSize);
    SetColor(clBtnFace);
    SetFontColor(clWindowText);
    FrameChanged();
}

void TCustomPanel::SetCaption(const QString& value)
{
    if (StoreIfChanged(FCaption, value))
        TextChanged();
}

// The frame

void TCustomPanel::SetBevelInner(TBevelCut value)
{
    FBevelInner = value;
    FrameChanged();
}

void TCustomPanel::SetBevelOuter(TBevelCut value)
{
    FBevelOuter = value;
    FrameChanged();
}

void TCustomPanel::SetBevelWidth(int value)
{
    // A bevel is turned off by bvNone, not by a width of 0.
    FBevelWidth = std::max(value, 1);
    FrameChanged();
}

void TCustomPanel::SetBorderWidth(int value)
{
    FBorderWidth = std::max(value, 0);
    FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value)
{
    if (StoreIfChanged(FBorderStyle, value))
        FrameChanged();
}

void TCustomPanel::SetCtl3D(bool value)
{
    if (StoreIfChanged(FCtl3D, value))
        FrameChanged();
}

void TCustomPanel::SetPadding(const QMargins& value)
{
    // Negative padding counts as 0, so padding can only widen the margins and never pulls children
    // over the frame.
    const auto side = [](int pixels) { return std::max(ClampToCanvas(pixels), 0); };
    FPadding = {side(value.left()), side(value.top()), side(value.right()), side(value.bottom())};
    FrameChanged();
}

// Adds up what Paint takes off each side. A 3D border (2), two bevels of width 1 and a border
// width of 3 make 2 + 2 * 1 + 3 = 7.
int TCustomPanel::FrameWidth() const
{
    const int border = FBorderStyle == bsNone ? 0 : FCtl3D ? 2 : 1;
    const int bevels = int(FBevelOuter != bvNone) + int(FBevelInner != bvNone);
    return border + bevels * ClampToCanvas(FBevelWidth) + ClampToCanvas(FBorderWidth);
}

TRect TCustomPanel::InnerRect() const
{
    return TRect::From(rect().marginsRemoved(contentsMargins()));
}

void TCustomPanel::FrameChanged()
{
    // Qt keeps a margin in 16 bits.
    const auto margin = [this](int padding) { return std::min(FrameWidth() + padding, SHRT_MAX); };
    setContentsMargins(margin(FPadding.left()), margin(FPadding.top()), margin(FPadding.right()),
                       margin(FPadding.bottom()));
    // Needed even when the margins stay the same, as when a bevel changes from lowered to raised.
    Invalidate();
}

// The size

void TCustomPanel::SetAutoSize(bool value)
{
    if (StoreIfChanged(FAutoSize, value))
        FitToChildren();
}

void TCustomPanel::SetWidth(int value)
{
    RequestSize({std::max(value, 0), -1});
}

void TCustomPanel::SetHeight(int value)
{
    RequestSize({-1, std::max(value, 0)});
}

// A negative side of `size` is left as it is.
void TCustomPanel::RequestSize(QSize size)
{
    QSize requested = FRequestedSize;
    QSize actual = this->size();
    QSizePolicy policy = sizePolicy();
    if (size.width() >= 0) {
        actual.rwidth() = requested.rwidth() = size.width();
        // With a fixed policy a layout holds the panel to sizeHint, which reports the requested
        // side from now on.
        policy.setHorizontalPolicy(QSizePolicy::Fixed);
    }
    if (size.height() >= 0) {
        actual.rheight() = requested.rheight() = size.height();
        policy.setVerticalPolicy(QSizePolicy::Fixed);
    }
    setSizePolicy(policy);
    // Asking again for a size that the layout has refused would never end.
    if (StoreIfChanged(FRequestedSize, requested))
        updateGeometry();
    resize(actual);
}

QSize TCustomPanel::sizeHint() const
{
    const QSize natural = SizeForChildren();
    return {FRequestedSize.width() >= 0 ? FRequestedSize.width() : natural.width(),
            FRequestedSize.height() >= 0 ? FRequestedSize.height() : natural.height()};
}

QSize TCustomPanel::SizeForChildren() const
{
    // The layout's total already includes the panel's contents margins. For bare children only the
    // right and bottom ones are added below, as the left and top ones are part of their
    // coordinates.
    if (layout())
        return layout()->totalSizeHint();
    const TRect children = TRect::From(childrenRect());
    if (children.IsEmpty())
        return DefaultSize;
    return {children.Right + contentsMargins().right(), children.Bottom + contentsMargins().bottom()};
}

void TCustomPanel::FitToChildren()
{
    // Moving children and resizing the panel send events that lead back here, which FFitting
    // stops. A panel without visible children keeps its size.
    if (FFitting || Loading() || !CanAutoSize() || childrenRect().isEmpty())
        return;
    const QScopedValueRollback fitting(FFitting, true);
    const TAlign align = AlignOf(this);

    if (!layout()) {
        // Slack is how far the children as a group stand from the inner corner. With margins of 3,
        // a child of 50 by 30 at (20, 15) has a slack of (17, 12), moves to (3, 3), and the panel
        // becomes 56 by 36. A direction that the alignment stretches is neither shifted nor
        // resized.
        const QPoint slack = childrenRect().topLeft() - InnerRect().ToQRect().topLeft();
        const QPoint shift(StretchesWidth(align) ? 0 : slack.x(), StretchesHeight(align) ? 0 : slack.y());
        // Hidden children do not count in childrenRect but are shifted too, so they keep their
        // place among the others. A child window is positioned on the desktop and stays where it
        // is.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                child->move(child->pos() - shift);
        }
    }
    // Has to follow the shift, or the slack would be counted into the size.
    const QSize size = SizeForChildren();
    RequestSize({StretchesWidth(align) ? -1 : size.width(), StretchesHeight(align) ? -1 : size.height()});
}

void TCustomPanel::Realign()
{
    // While the form is being built, fitting would move the early children against the later ones.
    if (IsLoaded())
        FitToChildren();
}

void TCustomPanel::Loaded()
{
    FitToChildren();
    // The hint follows the children even without AutoSize, so a surrounding layout must hear of it
    // when FitToChildren has done nothing.
    updateGeometry();
}

bool TCustomPanel::Dispatch(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // The child's own constructor may not have finished yet, so it is treated as a plain
        // QObject here.
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        break;
    case QEvent::ChildRemoved:
        static_cast<QChildEvent*>(event)->child()->removeEventFilter(this);
        [[fallthrough]];
    case QEvent::Resize:
    case QEvent::ContentsRectChange:
    case QEvent::LayoutRequest:
        Realign();
        break;
    default:
        break;
    }
    return WinControl::Dispatch(event);
}

bool TCustomPanel::eventFilter(QObject* child, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Showing and hiding matter because childrenRect leaves out hidden children. With a
        // layout, LayoutRequest in Dispatch takes care of this.
        if (IsLoaded() && !layout())
            FitToChildren();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(child, event);
}

// Painting

void TCustomPanel::paintEvent(QPaintEvent* /*event*/)
{
    GuardedPaint([this] {
        QPainter painter(this);
        Paint(painter);
    });
}

void TCustomPanel::Paint(QPainter& painter)
{
    TRect rest = TRect::From(rect());
    // Thin borders and bevels leave some device pixels between them and the face, which the face fills.
    if (ThinLines(painter).Needed())
        FillFace(painter, rest);
    // The count runs on from the border through the bevels while they adjoin, and starts again
    // once a border width separates them.
    int rings = 0;
    DrawBorder(painter, rest, rings);
    DrawBevel(painter, rest, FBevelOuter, rings);
    // Filled before the border width is taken off, so that band gets the face colour as well.
    FillFace(painter, rest);
    if (FBorderWidth > 0) {
        rest = rest.Inset(ClampToCanvas(FBorderWidth));
        rings = 0;
    }
    DrawBevel(painter, rest, FBevelInner, rings);
    DrawCaption(painter, rest);
}

void TCustomPanel::FillFace(QPainter& painter, TRect face)
{
    FillRect(painter, face, Color());
}

void TCustomPanel::DrawBorder(QPainter& painter, TRect& rect, int& rings) const
{
    if (FBorderStyle == bsNone)
        return;
    if (FCtl3D) {
        DrawThinBevelFrame(painter, rect, PickBevelColors(bvLowered), 1, rings);
        DrawThinBevelFrame(painter, rect, {cl3DDkShadow, cl3DLight}, 1, rings);
    } else {
        DrawThinBevelFrame(painter, rect, {clWindowFrame, clWindowFrame}, 1, rings);
    }
}

void TCustomPanel::DrawBevel(QPainter& painter, TRect& rect, TBevelCut bevel, int& rings) const
{
    if (bevel != bvNone)
        DrawThinBevelFrame(painter, rect, PickBevelColors(bevel), FBevelWidth, rings);
}

void TCustomPanel::DrawCaption(QPainter& painter, TRect rect) const
{
    const int height = TextHeight(font());
    // Centres one line between the bevels, whatever the padding. From 3 to 38 with a text height
    // of 13, the top is (38 + 3 - 13) / 2 = 14 and the bottom 27. Text taller than the room sticks
    // out evenly above and below.
    rect.Top = (rect.Bottom + rect.Top - height) / 2;
    rect.Bottom = rect.Top + height;
    painter.setPen(FontColor());
    DrawText(
        painter, FCaption, rect,
        {.Alignment = FAlignment, .ShowAccelChar = true, .ExpandTabs = true, .RightToLeft = isRightToLeft()});
}

} // namespace Kivaro::Platform

#include "moc_TCustomPanel.cpp"
