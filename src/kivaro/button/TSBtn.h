#pragma once

#include <kivaro/button/ButtonFace.h>
#include <kivaro/button/TButtonGlyph.h>
#include <kivaro/platform/controls/TGraphicControl.h>
#include <kivaro/platform/controls/WidgetColors.h>
#include <kivaro/platform/forms/Reference.h>
#include <kivaro/shared/Tags.h>

#include <QAction>

#include <memory>

namespace Kivaro {

class TActionLink;

/// A button with a gradient face, a glyph, a caption and a small guide text that names its key.
///
/// ```cpp
/// auto* save = new TSBtn(this);
/// save->ConditionalCaption("登録(&S)", "F9");
/// save->SetGlyph(QPixmap(":/save.png"));
/// connect(save, &TSBtn::OnClick, this, &OrderForm::Save);
/// ```
///
/// It never takes the focus, so the edit that the user is in is neither left nor validated by a click.
/// Buttons with one parent and the same `GroupIndex` stay down in turn.
class KIVARO_EXPORT TSBtn : public Platform::TGraphicControl, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(QString Action READ ActionName WRITE SetActionName)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool AllowAllUp READ AllowAllUp WRITE SetAllowAllUp)
    Q_PROPERTY(bool AVPitch READ AVPitch WRITE SetAVPitch)
    Q_PROPERTY(int Curve READ Curve WRITE SetCurve)
    Q_PROPERTY(uint GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(QPixmap Glyph READ Glyph WRITE SetGlyph)
    Q_PROPERTY(QString Guide READ Guide WRITE SetGuide)
    Q_PROPERTY(QString GuideBase READ GuideBase WRITE SetGuideBase)
    Q_PROPERTY(QString GuideSpace READ GuideSpace WRITE SetGuideSpace)
    Q_PROPERTY(int GuideFontHeight READ GuideFontHeight WRITE SetGuideFontHeight)
    Q_PROPERTY(int GuideFontSize READ GuideFontSize WRITE SetGuideFontSize STORED false)
    Q_PROPERTY(bool GuideVisible READ GuideVisible WRITE SetGuideVisible)
    Q_PROPERTY(Kivaro::TGradientType GradientType READ GradientType WRITE SetGradientType)
    Q_PROPERTY(Kivaro::Platform::TGradientDirection GradientDirection READ GradientDirection WRITE
                   SetGradientDirection)
    Q_PROPERTY(bool Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(QColor GradientEndColor READ GradientEndColor WRITE SetGradientEndColor)
    Q_PROPERTY(QColor GradientStartColor READ GradientStartColor WRITE SetGradientStartColor)
    Q_PROPERTY(int GradientRatio READ GradientRatio WRITE SetGradientRatio)
    Q_PROPERTY(bool InvertGradient READ InvertGradient WRITE SetInvertGradient)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(Kivaro::TSBtn::TButtonLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(int NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(bool OnTrack READ OnTrack STORED false DESIGNABLE false)
    Q_PROPERTY(QColor OnTrackColor READ OnTrackColor WRITE SetOnTrackColor)
    Q_PROPERTY(QColor OffTrackColor READ OffTrackColor WRITE SetOffTrackColor)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(bool ThinBevel READ ThinBevel WRITE SetThinBevel)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool UseDownColor READ UseDownColor WRITE SetUseDownColor)
    Q_PROPERTY(int VerticalMargin READ VerticalMargin WRITE SetVerticalMargin)
    Q_PROPERTY(QColor DownColor READ DownColor WRITE SetDownColor)
    KIVARO_TAG_PROPERTIES(int)
    Q_PROPERTY(QString TagString READ TagString WRITE SetTagString)

public:
    /// The side of the button that the glyph is on.
    enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    Q_ENUM(TButtonLayout)

    explicit TSBtn(QWidget* parent = nullptr);
    ~TSBtn() override;

    /// Raises `OnClick` and then triggers the action, as a click with the mouse does.
    void Click() override;

    /// 60 x 40, or more where the glyph and the texts need it.
    QSize sizeHint() const override;

    // Texts

    /// "&" marks the letter that clicks the button together with Alt.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    /// The colour of the caption and the guide.
    QColor FontColor() const { return Platform::FontColorOf(this); }
    void SetFontColor(const QColor& value) { Platform::SetFontColorOf(this, value); }
    /// Spreads the characters of the caption over the width, `Margin` from each end.
    bool AVPitch() const { return FAVPitch; }
    void SetAVPitch(bool value) { SetAndRepaint(FAVPitch, value); }

    /// The small text in a corner, such as "F9". It only tells the user; it binds no key.
    QString Guide() const { return FGuide; }
    void SetGuide(const QString& value) { SetAndRelayout(FGuide, value); }
    /// Unless it is empty, `GuideBase` and then `GuideSpace` stand before the guide: "Ctrl", "+", "P".
    QString GuideBase() const { return FGuideBase; }
    void SetGuideBase(const QString& value) { SetAndRelayout(FGuideBase, value); }
    QString GuideSpace() const { return FGuideSpace; }
    void SetGuideSpace(const QString& value) { SetAndRelayout(FGuideSpace, value); }
    /// The size of the guide in pixels: of its characters when negative, of its line when positive.
    int GuideFontHeight() const { return FGuideFontHeight; }
    void SetGuideFontHeight(int value) { SetAndRelayout(FGuideFontHeight, value); }
    /// `GuideFontHeight` in points.
    int GuideFontSize() const;
    void SetGuideFontSize(int value);
    /// While it is on, a caption beside a glyph keeps to the bottom, even when the guide is empty.
    bool GuideVisible() const { return FGuideVisible; }
    void SetGuideVisible(bool value) { SetAndRelayout(FGuideVisible, value); }

    /// Sets `Caption` and `Guide`.
    void ConditionalCaption(const QString& caption, const QString& guide);
    /// Sets them from the first pair when `condition` holds, else from the second.
    void ConditionalCaption(const QString& caption1, const QString& guide1, const QString& caption2,
                            const QString& guide2, bool condition);

    // Glyph and layout

    /// One to four equal images side by side: up, disabled, held down, latched. A strip of squares sets
    /// `NumGlyphs` by itself. In a picture without an alpha channel, the colour of each image's bottom-left
    /// pixel is transparent, unless `transparentColor` names another.
    QPixmap Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(const QPixmap& value, const QColor& transparentColor = {});
    /// The number of images in `Glyph`, 1 to 4. With one, the disabled look is embossed from it.
    int NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(int value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value) { SetAndRelayout(FLayout, value); }
    /// The distance of the glyph and the guide from the side. -1 places the glyph as if it were centred
    /// together with the caption; lower values are ignored.
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    /// The gap between glyph and caption that a `Margin` of -1 reckons with; -1 makes it equal to the
    /// margins.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value) { SetAndRelayout(FSpacing, value); }
    /// The distance of the guide, and of a caption above or below the glyph, from the top or bottom.
    int VerticalMargin() const { return FVerticalMargin; }
    void SetVerticalMargin(int value) { SetAndRelayout(FVerticalMargin, value); }

    // Face

    /// A flat button has edges only while the mouse is on it.
    bool Flat() const { return FFace.Flat; }
    void SetFlat(bool value) { SetAndRepaint(FFace.Flat, value); }
    /// Edges of one pixel in place of the button frame.
    bool ThinBevel() const { return FFace.ThinBevel; }
    void SetThinBevel(bool value) { SetAndRepaint(FFace.ThinBevel, value); }
    /// When off, a flat button at rest has a face, and grey fills the glyph's box and the inside of thin
    /// edges.
    bool Transparent() const { return FFace.Transparent; }
    void SetTransparent(bool value) { SetAndRepaint(FFace.Transparent, value); }

    bool Gradient() const { return FFace.Gradient; }
    void SetGradient(bool value) { SetAndRepaint(FFace.Gradient, value); }
    /// `gtDual` shades from two opposite sides to the middle, `gtNormal` in rings from all sides. While the
    /// colours are those that one type begins with, a change also switches to those of the other.
    TGradientType GradientType() const { return FFace.GradientType; }
    void SetGradientType(TGradientType value);
    /// The way that `gtDual` runs.
    Platform::TGradientDirection GradientDirection() const { return FFace.GradientDirection; }
    void SetGradientDirection(Platform::TGradientDirection value)
    {
        SetAndRepaint(FFace.GradientDirection, value);
    }
    /// The colour at the border.
    QColor GradientStartColor() const { return FFace.GradientStartColor; }
    void SetGradientStartColor(const QColor& value) { SetAndRepaint(FFace.GradientStartColor, value); }
    /// The colour in the middle.
    QColor GradientEndColor() const { return FFace.GradientEndColor; }
    void SetGradientEndColor(const QColor& value) { SetAndRepaint(FFace.GradientEndColor, value); }
    /// Swaps the two colours.
    bool InvertGradient() const { return FFace.InvertGradient; }
    void SetInvertGradient(bool value) { SetAndRepaint(FFace.InvertGradient, value); }
    /// The rings reach the end colour after 1 / `GradientRatio` of the way to the middle. At least 1.
    int GradientRatio() const { return FFace.GradientRatio; }
    void SetGradientRatio(int value) { SetAndRepaint(FFace.GradientRatio, std::max(value, 1)); }
    /// The diameter of the round corners of `gtNormal`. At least 1.
    int Curve() const { return FFace.Curve; }
    void SetCurve(int value) { SetAndRepaint(FFace.Curve, std::max(value, 1)); }

    /// Whether a gradient button that is down shows `DownColor`, or its gradient reversed.
    bool UseDownColor() const { return FFace.UseDownColor; }
    void SetUseDownColor(bool value) { SetAndRepaint(FFace.UseDownColor, value); }
    QColor DownColor() const { return FFace.DownColor; }
    void SetDownColor(const QColor& value) { SetAndRepaint(FFace.DownColor, value); }

    /// A line around the button: `OnTrackColor` under the mouse, `OffTrackColor` otherwise and while held
    /// down.
    bool HotTrack() const { return FFace.HotTrack; }
    void SetHotTrack(bool value) { SetAndRepaint(FFace.HotTrack, value); }
    QColor OnTrackColor() const { return FFace.OnTrackColor; }
    void SetOnTrackColor(const QColor& value) { SetAndRepaint(FFace.OnTrackColor, value); }
    QColor OffTrackColor() const { return FFace.OffTrackColor; }
    void SetOffTrackColor(const QColor& value) { SetAndRepaint(FFace.OffTrackColor, value); }
    /// Whether the mouse is on the button.
    bool OnTrack() const { return FOnTrack; }

    // Groups

    /// 0 is no group, and such a button never stays down.
    uint GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(uint value);
    /// Latching a button raises the rest of its group. Raising it directly needs `AllowAllUp`.
    bool Down() const { return FDown; }
    void SetDown(bool value);
    /// Whether the group may have no button down. Setting it for one button sets it for all of them.
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);

    // Links

    /// The button takes its caption, tool tip, enabled and visible state from the action, and its icon
    /// too while `Glyph` is empty. The action's shortcut works in the button's window.
    QAction* Action() const { return FAction.Get(this); }
    void SetAction(QAction* action);
    QString ActionName() const { return FAction.Name(); }
    void SetActionName(const QString& name);

    /// Free for the application's use, like the other tags.
    QString TagString() const { return FTagString; }
    void SetTagString(const QString& value) { FTagString = value; }
    /// These three are not stored with the form.
    int InternalTagA = 0;
    int InternalTagB = 0;
    int InternalTagC = 0;

protected:
    TButtonState State() const { return isEnabled() ? FState : bsDisabled; }

    void Loaded() override;
    void Paint(QPainter& painter) override;
    bool Dispatch(QEvent* event) override;
    bool AcceleratorPressed() override;
    bool ClicksWithMouse() const override { return false; }
    void DblClick() override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y) override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

private:
    ButtonContent Content() const;
    void GlyphChanged();

    bool IsInside(int x, int y) const;
    TButtonState RestingState() const;
    void EndPress();
    void NoticeLostRelease(Qt::MouseButtons held);
    void EnabledChanged();
    void UpdateExclusive();
    void ButtonPressed(const TSBtn& sender);

    void LinkAction(bool keepOwnValues);

    QString FCaption;
    bool FAVPitch = false;
    QString FGuide;
    QString FGuideBase;
    QString FGuideSpace;
    int FGuideFontHeight = -11;
    bool FGuideVisible = true;

    TButtonGlyph FGlyph;
    TButtonLayout FLayout = blGlyphLeft;
    int FMargin = 2;
    int FSpacing = 4;
    int FVerticalMargin = 2;
    ButtonFace FFace;

    uint FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    /// Never `bsDisabled`; see `State`.
    TButtonState FState = bsUp;
    /// The left mouse button went down on the button and has not come up yet.
    bool FDragging = false;
    /// The press being reported is the second of a double click.
    bool FSecondPress = false;
    bool FOnTrack = false;

    Platform::Reference<QAction> FAction;
    std::unique_ptr<TActionLink> FActionLink;
    QString FTagString;
};

} // namespace Kivaro
