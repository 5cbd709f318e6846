#include <kivaro/decor/TKvPLabel.h>

#include <kivaro/shared/SmoothResample.h>

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>

namespace Kivaro {

using namespace Platform;

namespace {

/// Blurs a premultiplied picture. The resampler knows no transparency, so that is blurred as a second,
/// grey picture.
void Smooth(QImage& picture)
{
    QImage colors(picture.size(), QImage::Format_RGB32);
    QImage cover(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            colors.setPixel(x, y, qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            cover.setPixel(x, y, qRgb(qAlpha(pixel), qAlpha(pixel), qAlpha(pixel)));
        }
    }
    colors = SmoothResample(colors, picture.width(), picture.height());
    cover = SmoothResample(cover, picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb color = colors.pixel(x, y);
            picture.setPixel(x, y, qRgba(qRed(color), qGreen(color), qBlue(color), qRed(cover.pixel(x, y))));
        }
    }
}

} // namespace

bool TKvPLabel::StandsOnGlass() const
{
    return window()->testAttribute(Qt::WA_TranslucentBackground) && !Designing();
}

QPoint TKvPLabel::ShadowVector() const
{
    return FShadow ? QPoint(ClampToCanvas(FShadowX), ClampToCanvas(FShadowY)) : QPoint();
}

QSize TKvPLabel::RoomNeeded(int width) const
{
    const QPoint shadow = ShadowVector();
    return MeasureLabelText(width) + QSize(std::abs(shadow.x()), 2 * std::abs(shadow.y()));
}

void TKvPLabel::Paint(QPainter& painter)
{
    if (Transparent() && StandsOnGlass()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (FLinear)
        PaintSmoothed(painter);
    else
        TCustomLabel::Paint(painter);
}

QImage TKvPLabel::Backdrop(const QPainter& painter)
{
    const QSize size = this->size() * devicePixelRatio();
    QImage backdrop(size, QImage::Format_ARGB32_Premultiplied);
    backdrop.fill(Qt::transparent);
    const QPaintEngine* engine = painter.paintEngine();
    const auto* surface = dynamic_cast<const QImage*>(engine->paintDevice());
    const QTransform toSurface = painter.deviceTransform();
    const qreal scale = painter.device()->devicePixelRatio();
    // Nothing can be read back from a printer, and a zoomed or turned rendering would not line up.
    if (backdrop.isNull() || !surface || toSurface.m11() != scale || toSurface.m22() != scale)
        return backdrop;

    const QPoint origin = toSurface.map(QPoint(0, 0));
    const QRegion fresh = engine->systemClip();
    // Only the part being repainted holds fresh pixels. Elsewhere the window still shows the last finished
    // label, so what lay behind it then stands in, and the blur reaches over the edge of the part exactly
    // as it does when the whole label is repainted.
    QBackingStore* store = backingStore();
    const bool onWindow = store && store->paintDevice() == surface;
    if (onWindow && FBackdropAt == origin && FBackdrop.size() == size)
        backdrop = FBackdrop;
    else if (onWindow && !(QRegion(QRect(origin, size)) - fresh).isEmpty())
        update(); // nothing kept yet: the next, whole repaint makes it right

    QPainter copier(&backdrop);
    copier.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : fresh)
        copier.drawImage(part.translated(-origin), *surface, part);
    copier.end();
    if (onWindow) {
        FBackdrop = backdrop;
        FBackdropAt = origin;
    }
    return backdrop;
}

void TKvPLabel::PaintSmoothed(QPainter& painter)
{
    QImage picture = Backdrop(painter);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(devicePixelRatio());
    {
        QPainter picturePainter(&picture);
        picturePainter.setFont(font());
        TCustomLabel::Paint(picturePainter);
    }
    Smooth(picture);
    painter.drawImage(0, 0, picture);
}

void TKvPLabel::FillFace(QPainter& painter)
{
    painter.fillRect(rect(), StandsOnGlass() ? QColor(Color().rgb()) : Color());
}

void TKvPLabel::DrawCaption(QPainter& painter)
{
    const QPoint shadow = ShadowVector();
    const TRect text = TextRect().Moved(0, Layout() == tlCenter ? -shadow.y() : 0);
    if (FShadow)
        DoDrawText(painter, text.Moved(shadow.x(), shadow.y()), FShadowColor);
    DoDrawText(painter, text, FontColor());
}

} // namespace Kivaro

#include "moc_TKvPLabel.cpp"
