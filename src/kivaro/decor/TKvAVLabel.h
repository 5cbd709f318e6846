#pragma once

#include <kivaro/platform/controls/TCustomLabel.h>
#include <kivaro/shared/Tags.h>

namespace Kivaro {

/// A label that can cast a shadow and spread its characters over its width, as the captions of a
/// Japanese form are set (均等割り付け). It never sizes itself, and looks the same when disabled.
///
/// ```cpp
/// auto* label = new TKvAVLabel(form);
/// label->SetCaption("得意先");
/// label->SetAVPitch(true);
/// label->SetLayout(Platform::tlCenter);
/// ```
class KIVARO_EXPORT TKvAVLabel : public Platform::TCustomLabel, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(bool AVPitch READ AVPitch WRITE SetAVPitch)
    Q_PROPERTY(bool Compatible READ Compatible WRITE SetCompatible)
    Q_PROPERTY(bool JustFontSize READ JustFontSize WRITE SetJustFontSize)
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(QColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(Kivaro::TKvAVLabel::TShadowType ShadowType READ ShadowType WRITE SetShadowType)
    Q_PROPERTY(int ShadowWidth READ ShadowWidth WRITE SetShadowWidth)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    KIVARO_TAG_PROPERTIES(int)

public:
    /// The corner that the shadow falls towards.
    enum TShadowType { stNone, stLeftTop, stRightTop, stLeftBottom, stRightBottom };
    Q_ENUM(TShadowType)

    explicit TKvAVLabel(QWidget* parent = nullptr);

    /// Whether the characters are spread over the width, on one line and without regard to `Alignment`.
    bool AVPitch() const { return FEqually; }
    void SetAVPitch(bool value) { SetAndRelayout(FEqually, value); }
    /// How `AVPitch` spreads them. On: each is centred in a share of the width that matches its own
    /// width, and the shadow falls half as far. Off: the first and last stand at the margins and the
    /// others at equal steps, along the top edge and without a shadow.
    bool Compatible() const { return FCompatible; }
    void SetCompatible(bool value) { SetAndRelayout(FCompatible, value); }
    /// With `AVPitch`: whether the caption is drawn in the font height at which it fills the label.
    bool JustFontSize() const { return FJustFontSize; }
    void SetJustFontSize(bool value) { SetAndRelayout(FJustFontSize, value); }
    /// With `AVPitch` and without `Compatible`: the pixels kept free on the left and on the right.
    int Margin() const { return FMargin; }
    void SetMargin(int value) { SetAndRelayout(FMargin, value); }

    /// A shadow needs a type, a width of at least 1 and a colour other than `FontColor`.
    QColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(const QColor& value) { SetAndRelayout(FShadowColor, value); }
    TShadowType ShadowType() const { return FShadowType; }
    void SetShadowType(TShadowType value) { SetAndRelayout(FShadowType, value); }
    int ShadowWidth() const { return FShadowWidth; }
    void SetShadowWidth(int value) { SetAndRelayout(FShadowWidth, value); }

    using TCustomLabel::SetShowAccelChar;
    using TCustomLabel::SetWordWrap;
    using TCustomLabel::ShowAccelChar;
    using TCustomLabel::WordWrap;

    QSize minimumSizeHint() const override;

protected:
    Platform::TextFormat Format() const override;
    QSize RoomNeeded(int width) const override;
    void DrawCaption(QPainter& painter) override;

private:
    QPoint ShadowVector() const;
    QFont FittedFont() const;
    void DrawPlain(QPainter& painter) const;
    void DrawInProportionalCells(QPainter& painter) const;

    bool FEqually = false;
    bool FCompatible = true;
    bool FJustFontSize = false;
    int FMargin = 0;
    QColor FShadowColor = Qt::white;
    TShadowType FShadowType = stNone;
    int FShadowWidth = 0;
};

} // namespace Kivaro
