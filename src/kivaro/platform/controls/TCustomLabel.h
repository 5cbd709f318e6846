#pragma once

#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/platform/controls/TGraphicControl.h>
#include <kivaro/platform/controls/WidgetColors.h>

namespace Kivaro::Platform {

/// The base of the labels: a caption on a coloured or transparent face, in Qt's `font`.
///
/// `AutoSize` sizes a label that is placed freely. In a layout the layout decides, from `sizeHint`.
class KIVARO_EXPORT TCustomLabel : public TGraphicControl
{
    Q_OBJECT
    Q_PROPERTY(Kivaro::Platform::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(Kivaro::Platform::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    /// Where the caption stands along its line.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { SetAndRepaint(FAlignment, value); }
    /// Where the caption stands across its line.
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout value) { SetAndRepaint(FLayout, value); }

    /// The colour of the face.
    QColor Color() const { return ColorOf(this); }
    void SetColor(const QColor& value) { SetColorOf(this, value); }
    /// Whether `Color` follows the parent's, as it does until it is set.
    bool ParentColor() const { return ParentColorOf(this); }
    void SetParentColor(bool value) { SetParentColorOf(this, value); }
    /// The colour of the caption; the parent's until it is set.
    QColor FontColor() const { return FontColorOf(this); }
    void SetFontColor(const QColor& value) { SetFontColorOf(this, value); }
    /// Whether the face is left out, so that the parent shows through.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { SetAndRepaint(FTransparent, value); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return FWordWrap; }
    int heightForWidth(int width) const override { return RoomNeeded(width).height(); }

protected:
    explicit TCustomLabel(QWidget* parent);

    /// Whether the label takes the size of its caption.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    /// Whether the caption breaks between words at the label's width.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    /// Whether "&" underlines the next character.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);

    /// The text that is measured and drawn.
    virtual QString GetLabelText() const { return FCaption; }
    virtual TextFormat Format() const;
    /// The size of the text when it wraps at `width`. An empty text counts as a blank.
    QSize MeasureLabelText(int width) const;
    /// What a layout should give the label when its text wraps at `width`.
    virtual QSize RoomNeeded(int width) const { return MeasureLabelText(width); }
    /// The client rectangle, moved down as `Layout` asks.
    TRect TextRect() const;

    void Paint(QPainter& painter) override;
    /// Fills the face of a label that is not `Transparent`.
    virtual void FillFace(QPainter& painter);
    virtual void DrawCaption(QPainter& painter);
    /// Draws the text in `color`, or embossed when the label is disabled.
    void DoDrawText(QPainter& painter, TRect rect, const QColor& color) const;

    /// Runs when `Caption` or `ShowAccelChar` has changed.
    virtual void AcceleratorChanged() {}
    void AdjustBounds();
    void Loaded() override;
    void changeEvent(QEvent* event) override;

private:
    QString FCaption;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FTransparent = false;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
};

} // namespace Kivaro::Platform
