#include <kivaro/button/DisabledImages.h>

#include <kivaro/platform/canvas/Colors.h>

namespace Kivaro {

using namespace Platform;

namespace {

QImage BackgroundFor(const QImage& image)
{
    const bool clear = image.hasAlphaChannel();
    QImage background(image.size(), clear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    background.setDevicePixelRatio(image.devicePixelRatio());
    background.fill(clear ? QColor(Qt::transparent) : clBtnFace);
    return background;
}

// Icons with an alpha channel are antialiased and seldom hold any pure black.
bool IsOutline(const QImage& image, int x, int y, const QColor& transparentColor)
{
    constexpr int halfOpaque = 128;
    constexpr int pale = 192;
    const QColor color = image.pixelColor(x, y);
    if (!image.hasAlphaChannel())
        return color == clBlack;
    return color != transparentColor && color.alpha() >= halfOpaque && qGray(color.rgb()) < pale;
}

} // namespace

QImage Embossed(const QImage& image, const QColor& transparentColor)
{
    QImage result = BackgroundFor(image);
    // Going down the rows lets a shadow cover the highlight of the row above.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsOutline(image, x, y, transparentColor))
                continue;
            result.setPixelColor(x, y, clBtnShadow);
            if (result.valid(x + 1, y + 1))
                result.setPixelColor(x + 1, y + 1, clBtnHighlight);
        }
    }
    return result;
}

QImage InButtonColors(const QImage& image, const QColor& transparentColor)
{
    QImage result = BackgroundFor(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color != transparentColor)
                result.setPixelColor(x, y,
                                     color == clWhite  ? clBtnHighlight
                                     : color == clGray ? clBtnShadow
                                                       : color);
        }
    }
    return result;
}

} // namespace Kivaro
