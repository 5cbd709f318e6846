/*
 * Keeps pictures whose transparent pixels are worked out when they are stored, so that drawing
 * needs no mask. AddBlank makes the slot that ReplaceMasked then fills through Masked; Draw
 * expects an index that exists.
 */
#include <kivaro/platform/canvas/TImageList.h>

#include <QPainter>

#include <algorithm>

namespace Kivaro::Platform {

int TImageList::AddBlank()
{
    FImages.append(QImage());
    return static_cast<int>(FImages.size()) - 1;
}

void TImageList::ReplaceMasked(int index, const QImage& image, const QColor& maskColor)
{
    Q_ASSERT(image.size() == FSize);
    FImages[index] = Masked(image, maskColor);
}

void TImageList::Draw(QPainter& painter, QPoint at, int index, const QColor& background) const
{
    const QImage& image = FImages[index];
    if (background.isValid())
        painter.fillRect(QRectF(at, image.deviceIndependentSize()), background);
    painter.drawImage(at, image);
}

QColor TransparentColorOf(const QImage& image, const QColor& fixed)
{
    if (fixed.isValid() || image.isNull() || image.hasAlphaChannel())
        return fixed;
    return image.pixelColor(0, image.height() - 1);
}

QImage Masked(const QImage& image, const QColor& maskColor)
{
    // Without premultiplication the colours keep their exact values for the comparison below.
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    if (const QColor key = TransparentColorOf(image, maskColor); key.isValid()) {
        for (int y = 0; y < masked.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
            // The key has full alpha, so only opaque pixels of exactly this colour match.
            std::replace(row, row + masked.width(), key.rgb(), qRgba(0, 0, 0, 0));
        }
    }
    // The premultiplied format is the one QPainter draws fastest.
    return std::move(masked).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace Kivaro::Platform
