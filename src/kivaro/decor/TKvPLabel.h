#pragma once

#include <kivaro/platform/controls/TCustomLabel.h>
#include <kivaro/shared/Tags.h>

namespace Kivaro {

/// A label for headings, with a shadow at any offset and optional smoothing.
///
/// ```cpp
/// auto* title = new TKvPLabel(form);
/// title->SetCaption("受注入力");
/// title->SetShadowColor(Qt::gray);
/// title->SetLinear(true);
/// ```
///
/// It knows about glass, that is a window with `Qt::WA_TranslucentBackground`: there its face is either
/// fully opaque or, when `Transparent`, fully clear.
class KIVARO_EXPORT TKvPLabel : public Platform::TCustomLabel, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Linear READ Linear WRITE SetLinear)
    Q_PROPERTY(bool Shadow READ Shadow WRITE SetShadow)
    Q_PROPERTY(QColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int ShadowX READ ShadowX WRITE SetShadowX)
    Q_PROPERTY(int ShadowY READ ShadowY WRITE SetShadowY)
    KIVARO_TAG_PROPERTIES(int)

public:
    explicit TKvPLabel(QWidget* parent = nullptr) : TCustomLabel(parent) {}

    /// Whether the finished picture is blurred a little, which softens the edges of the letters. What
    /// shows through a `Transparent` label is blurred with it.
    bool Linear() const { return FLinear; }
    void SetLinear(bool value) { SetAndRepaint(FLinear, value); }

    bool Shadow() const { return FShadow; }
    void SetShadow(bool value) { SetAndRelayout(FShadow, value); }
    QColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(const QColor& value) { SetAndRepaint(FShadowColor, value); }
    /// How far the shadow falls to the right and down; may be negative. `AutoSize` leaves no room for it.
    int ShadowX() const { return FShadowX; }
    void SetShadowX(int value) { SetAndRelayout(FShadowX, value); }
    int ShadowY() const { return FShadowY; }
    void SetShadowY(int value) { SetAndRelayout(FShadowY, value); }

    using TCustomLabel::AutoSize;
    using TCustomLabel::SetAutoSize;

protected:
    QSize RoomNeeded(int width) const override;
    void Paint(QPainter& painter) override;
    void FillFace(QPainter& painter) override;
    void DrawCaption(QPainter& painter) override;

private:
    bool StandsOnGlass() const;
    QPoint ShadowVector() const;
    QImage Backdrop(const QPainter& painter);
    void PaintSmoothed(QPainter& painter);

    bool FLinear = false;
    bool FShadow = true;
    QColor FShadowColor = Qt::white;
    int FShadowX = 1;
    int FShadowY = 1;
    /// What lay behind the label in its window at its last smoothed paint, and where, in device pixels.
    QImage FBackdrop;
    QPoint FBackdropAt;
};

} // namespace Kivaro
