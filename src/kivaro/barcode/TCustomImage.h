#pragma once

#include <kivaro/platform/canvas/TPicture.h>
#include <kivaro/platform/controls/TGraphicControl.h>

namespace Kivaro {

/// A control that owns a picture and paints it: the base of `TCQRImage` and `TCBarImage`.
///
/// ```cpp
/// QPainter(&image.Canvas()).drawText(2, 12, "見本");
/// ```
class KIVARO_EXPORT TCustomImage : public Platform::TGraphicControl
{
    Q_OBJECT

public:
    explicit TCustomImage(QWidget* parent = nullptr);

    /// The picture's bitmap, to paint on; the control shows the result at the next turn of the event loop.
    /// An empty picture first becomes a white bitmap of the control's size. Throws `EInvalidOperation` when
    /// the picture is a metafile.
    QImage& Canvas();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return FSymbolSize; }

protected:
    const Platform::TPicture& Picture() const { return FPicture; }
    void SetPicture(const Platform::TPicture& value);
    /// Shows what the control drew itself, which `DrawnAt` can draw again at another scale.
    void SetDrawnPicture(const Platform::TPicture& value);
    /// The settings no longer tell what the picture shows, which is then scaled as it is.
    void ForgetDrawing() { FDrawnSerial = 0; }
    /// The drawing of `SetDrawnPicture` made afresh in device pixels, for a screen or image of `scale` device
    /// pixels to the pixel, where scaling the picture would make some of its pixels wider than others. It is
    /// shown in the middle of where the picture would be. A null image has the picture scaled.
    virtual QImage DrawnAt(qreal scale) const;

    /// The control takes the size of each new picture.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value) { SetOption(FAutoSize, value); }
    /// The picture lies in the middle of the control, not in its top left corner.
    bool Center() const { return FCenter; }
    void SetCenter(bool value) { SetOption(FCenter, value); }
    /// The picture is scaled to the control.
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value) { SetOption(FStretch, value); }
    /// A picture that is too big, or is stretched, is scaled with its proportions kept.
    bool Proportional() const { return FProportional; }
    void SetProportional(bool value) { SetOption(FProportional, value); }
    /// The parent shows through wherever a bitmap has the colour of its bottom left pixel.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { SetOption(FTransparent, value); }

    /// Where the picture is drawn.
    QRect DestRect() const;
    /// Tells layouts how much room the symbol needs, since one that is cut off cannot be scanned.
    void SetSymbolSize(QSize size);

    void Paint(QPainter& painter) override;

private:
    void SetOption(bool& field, bool value);
    void PictureChanged();
    const QImage* SharpPicture(const QPainter& painter) const;

    Platform::TPicture FPicture;
    /// Counts the pictures set, and tells whether the present one is the control's own drawing.
    quint64 FPictureSerial = 1;
    quint64 FDrawnSerial = 0;
    qint64 FDrawnBitmapKey = 0;
    /// The last drawing made by `DrawnAt`.
    struct Sharp {
        quint64 Serial = 0;
        qreal Scale = 1;
        QImage Image;
    };
    mutable Sharp FSharp;
    QSize FSymbolSize;
    bool FAutoSize = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FProportional = false;
    bool FTransparent = false;
};

} // namespace Kivaro
