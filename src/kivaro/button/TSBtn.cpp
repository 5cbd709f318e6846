/*
 * Feeds the button's properties to the code that measures and draws it. Content gathers the texts,
 * fonts and distances afresh for both sizeHint and Paint, so the size asked for and the picture
 * rest on the same values. Paint lays down the face, then the track frame, then the glyph and
 * texts. An action works through a link object that is rebuilt when the action or its name is set,
 * and tried again after loading if there is none by then.
 */
#include <kivaro/button/TSBtn.h>

#include <kivaro/button/TActionLink.h>
#include <kivaro/platform/canvas/Fonts.h>

#include <QPainter>

namespace Kivaro {

using namespace Platform;

namespace {

constexpr QSize DefaultSize(60, 40);

Qt::Edge GlyphEdge(TSBtn::TButtonLayout layout, bool rightToLeft)
{
    if (layout == TSBtn::blGlyphTop)
        return Qt::TopEdge;
    if (layout == TSBtn::blGlyphBottom)
        return Qt::BottomEdge;
    // Right-to-left order swaps the sides: blGlyphLeft then gives true != true, hence the right
    // edge. Top and bottom are not mirrored.
    return (layout == TSBtn::blGlyphLeft) != rightToLeft ? Qt::LeftEdge : Qt::RightEdge;
}

} // namespace

TSBtn::TSBtn(QWidget* parent) : TGraphicControl(parent)
{
    setSizePolicy({QSizePolicy::Minimum, QSizePolicy::Fixed, QSizePolicy::ToolButton});
    resize(DefaultSize);
}

TSBtn::~TSBtn() = default;

void TSBtn::Loaded()
{
    TGraphicControl::Loaded();
    // A stored form may name an action that it creates later.
    if (!FActionLink)
        LinkAction(true);
    // Comes after the link, because the action can change the enabled state and the icon, and so
    // which image is needed.
    FGlyph.BuildStateImage(State());
}

void TSBtn::SetCaption(const QString& value)
{
    if (SetAndRelayout(FCaption, value))
        SetAccelerator(FCaption);
}

void TSBtn::ConditionalCaption(const QString& caption, const QString& guide)
{
    SetCaption(caption);
    SetGuide(guide);
}

void TSBtn::ConditionalCaption(const QString& caption1, const QString& guide1, const QString& caption2,
                               const QString& guide2, bool condition)
{
    ConditionalCaption(condition ? caption1 : caption2, condition ? guide1 : guide2);
}

int TSBtn::GuideFontSize() const
{
    return FontHeightToSize(FGuideFontHeight);
}

void TSBtn::SetGuideFontSize(int value)
{
    // Several heights round to one size, so the same size must not move the height.
    if (value != GuideFontSize())
        SetGuideFontHeight(FontSizeToHeight(value));
}

void TSBtn::SetGlyph(const QPixmap& value, const QColor& transparentColor)
{
    FGlyph.SetGlyph(value, transparentColor);
    GlyphChanged();
}

void TSBtn::SetNumGlyphs(int value)
{
    FGlyph.SetNumGlyphs(value);
    GlyphChanged();
}

void TSBtn::GlyphChanged()
{
    Invalidate();
    updateGeometry();
}

void TSBtn::SetMargin(int value)
{
    if (value >= -1)
        SetAndRelayout(FMargin, value);
}

void TSBtn::SetGradientType(TGradientType value)
{
    if (!SetAndRepaint(FFace.GradientType, value) || FFace.GradientStartColor != clBtnShadow)
        return;
    // The end colour follows only if it is still the usual one of the type being left. On a change
    // to gtDual, clBtnFace becomes DualEndColor, while any other colour stays.
    const auto usualEndColor = [](bool dual) { return dual ? ButtonFace::DualEndColor : clBtnFace; };
    if (FFace.GradientEndColor == usualEndColor(value != gtDual))
        FFace.GradientEndColor = usualEndColor(value == gtDual);
}

void TSBtn::SetAction(QAction* action)
{
    FAction.Set(action);
    LinkAction(false);
}

void TSBtn::SetActionName(const QString& name)
{
    FAction.SetName(name);
    LinkAction(Loading());
}

void TSBtn::LinkAction(bool keepOwnValues)
{
    // Without this the new link would be built while the old one still exists, as make_unique runs
    // before the assignment.
    FActionLink.reset();
    if (QAction* action = Action())
        FActionLink = std::make_unique<TActionLink>(*this, *action, keepOwnValues);
}

ButtonContent TSBtn::Content() const
{
    QString guide;
    if (FGuideVisible)
        guide = FGuideBase.isEmpty() ? FGuide : FGuideBase + FGuideSpace + FGuide;
    return {.Caption = FCaption,
            .Guide = guide,
            .Font = font(),
            .GuideFont = guide.isEmpty() ? font() : WithFontHeight(font(), FGuideFontHeight),
            .Arrangement = {.GlyphEdge = GlyphEdge(FLayout, isRightToLeft()),
                            .Margin = FMargin,
                            .Spacing = FSpacing,
                            .VerticalMargin = FVerticalMargin,
                            .GuideVisible = FGuideVisible},
            .AVPitch = FAVPitch,
            .RightToLeft = isRightToLeft(),
            .Transparent = FFace.Transparent};
}

QSize TSBtn::sizeHint() const
{
    // The widest border that any style takes from the client area.
    constexpr QMargins border(3, 3, 3, 3);
    const ButtonContent content = Content();
    // Content of 70 x 30 becomes 76 x 36 with the border and then 76 x 40, since width and height
    // are raised to the default separately.
    return NeededClientSize(FGlyph.Measure(content), content.Arrangement)
        .grownBy(border)
        .expandedTo(DefaultSize);
}

void TSBtn::Paint(QPainter& painter)
{
    const TButtonState state = State();
    // A press in progress counts like the mouse being over the button, so a flat one stays awake
    // while the mouse is dragged off it.
    const bool awake = FFace.Flat && ((isEnabled() && (FOnTrack || FDragging)) || Designing());
    const TRect area = PaintFace(painter, size(), FFace, state, awake);
    if (FFace.HotTrack)
        PaintTrackFrame(painter, size(), FFace, FOnTrack && state != bsDown);

    painter.setPen(FontColor());
    FGlyph.Draw(painter, FGuideVisible ? area.Inset(1) : area, Content(), state);
}

} // namespace Kivaro

#include "moc_TSBtn.cpp"
