#include <kivaro/barcode/TCustomImage.h>

#include <kivaro/platform/Exception.h>
#include <kivaro/platform/canvas/Figures.h>
#include <kivaro/platform/canvas/TImageList.h>

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace Kivaro {

using namespace Platform;

namespace {

constexpr QSize DefaultSize(105, 105);

/// The longer side is fitted first. `QSize::scaled` would sometimes leave it a pixel short.
QSize FitInto(QSize picture, QSize room)
{
    const double ratio = static_cast<double>(picture.width()) / picture.height();
    const double heightAtFullWidth = std::trunc(room.width() / ratio);
    const double widthAtFullHeight = std::trunc(room.height() * ratio);
    const bool fillsWidth = ratio > 1 ? heightAtFullWidth <= room.height() : widthAtFullHeight > room.width();
    return fillsWidth ? QSize(room.width(), static_cast<int>(heightAtFullWidth))
                      : QSize(static_cast<int>(widthAtFullHeight), room.height());
}

} // namespace

TCustomImage::TCustomImage(QWidget* parent) : TGraphicControl(parent)
{
    resize(DefaultSize);
}

QImage& TCustomImage::Canvas()
{
    if (FPicture.Metafile())
        throw EInvalidOperation(QStringLiteral("ビットマップ以外の画像には描画できません"));
    if (FPicture.IsEmpty()) {
        FPicture = BlankBitmap(size());
        ++FPictureSerial;
    }
    update();
    return FPicture.Bitmap();
}

QSize TCustomImage::sizeHint() const
{
    if (FAutoSize && !FPicture.IsEmpty())
        return FPicture.Size();
    return FSymbolSize.isValid() ? FSymbolSize : DefaultSize;
}

void TCustomImage::SetPicture(const TPicture& value)
{
    FPicture = value;
    ++FPictureSerial;
    PictureChanged();
}

void TCustomImage::SetDrawnPicture(const TPicture& value)
{
    FPicture = value;
    FDrawnSerial = ++FPictureSerial;
    FDrawnBitmapKey = FPicture.Bitmap().cacheKey();
    PictureChanged();
}

QImage TCustomImage::DrawnAt(qreal /*scale*/) const
{
    return {};
}

void TCustomImage::SetSymbolSize(QSize size)
{
    if (StoreIfChanged(FSymbolSize, size))
        updateGeometry();
}

void TCustomImage::SetOption(bool& field, bool value)
{
    if (StoreIfChanged(field, value))
        PictureChanged();
}

void TCustomImage::PictureChanged()
{
    if (FAutoSize && !FPicture.IsEmpty()) {
        resize(FPicture.Size());
        updateGeometry();
    }
    update();
}

QRect TCustomImage::DestRect() const
{
    QSize shown = FPicture.Size();
    const bool tooBig = shown.width() > width() || shown.height() > height();
    if (FStretch || (FProportional && tooBig))
        shown = FProportional && !shown.isEmpty() ? FitInto(shown, size()) : size();

    const QSize spare = size() - shown;
    return {FCenter ? QPoint(spare.width() / 2, spare.height() / 2) : QPoint(), shown};
}

/// Where the painter's pixels are not the device's, whole device pixels of the picture would come out one
/// or two device pixels wide: a barcode's bars then no longer tell narrow from wide. Printers and other
/// devices that are no raster scale the picture evenly, and get it as it is.
const QImage* TCustomImage::SharpPicture(const QPainter& painter) const
{
    const QTransform device = painter.deviceTransform();
    const qreal scale = device.m11();
    const bool evenScale =
        device.type() <= QTransform::TxScale && scale > 0 && qFuzzyCompare(scale, device.m22());
    if (!evenScale || qFuzzyCompare(scale, 1) || painter.paintEngine()->type() != QPaintEngine::Raster)
        return nullptr;
    // Something else was put into the picture, or painted on it.
    const bool drawnHere = FDrawnSerial == FPictureSerial &&
                           (FPicture.Metafile() || FPicture.Bitmap().cacheKey() == FDrawnBitmapKey);
    if (!drawnHere || FPicture.IsEmpty() || DestRect().size() != FPicture.Size())
        return nullptr;

    if (FSharp.Serial != FPictureSerial || !qFuzzyCompare(FSharp.Scale, scale)) {
        FSharp = {FPictureSerial, scale, DrawnAt(scale)};
        FSharp.Image.setDevicePixelRatio(scale);
    }
    return FSharp.Image.isNull() ? nullptr : &FSharp.Image;
}

void TCustomImage::Paint(QPainter& painter)
{
    if (Designing()) {
        painter.setPen(QPen(Qt::black, 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        Rectangle(painter, TRect::From(rect()));
    }
    if (const QImage* sharp = SharpPicture(painter)) {
        // In the middle of where the picture would be, on whole device pixels.
        const QTransform device = painter.deviceTransform();
        const QRectF area = device.mapRect(QRectF(DestRect()));
        const QPointF corner = area.center() - QPointF(sharp->width(), sharp->height()) / 2;
        const QPointF onPixels(std::round(corner.x()), std::round(corner.y()));
        QImage shown = FTransparent ? Masked(*sharp) : *sharp;
        shown.setDevicePixelRatio(sharp->devicePixelRatio());
        painter.drawImage(device.inverted().map(onPixels), shown);
    } else if (const TMetafile* metafile = FPicture.Metafile())
        metafile->Draw(painter, DestRect());
    else if (!FPicture.IsEmpty())
        painter.drawImage(DestRect(), FTransparent ? Masked(FPicture.Bitmap()) : FPicture.Bitmap());
}

} // namespace Kivaro

#include "moc_TCustomImage.cpp"
