/*
 * Carries an image through the resampling arithmetic: its pixels are copied into an unpadded
 * raster, resampled, and copied back into an image.
 */
#include <kivaro/shared/SmoothResample.h>

#include <kivaro/shared/logic/Resample.h>

namespace Kivaro {

namespace {

// The bytes lie in memory as blue, green, red, like the members of `TTriple`, so a scan line can
// be read as triples.
constexpr QImage::Format TripleFormat = QImage::Format_BGR888;
static_assert(sizeof(TTriple) == 3);

Raster ToRaster(const QImage& source)
{
    const QImage image = source.convertToFormat(TripleFormat);
    Raster raster{image.width(), image.height(), {}};
    // QImage pads its scan lines to four bytes, so rows are copied singly: five pixels fill 15
    // bytes of a 16-byte line.
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const TTriple*>(image.constScanLine(y));
        raster.Pixels.insert(raster.Pixels.end(), row, row + image.width());
    }
    return raster;
}

QImage ToImage(const Raster& raster)
{
    const auto* bytes = reinterpret_cast<const uchar*>(raster.Pixels.data());
    const auto bytesPerLine = raster.Width * qsizetype(sizeof(TTriple));
    // This constructor only borrows the buffer, which dies with the caller's temporary raster;
    // `copy()` gives the result memory of its own.
    return QImage(bytes, raster.Width, raster.Height, bytesPerLine, TripleFormat).copy();
}

} // namespace

QImage SmoothResample(const QImage& source, int newWidth, int newHeight, TSumPrecision precision)
{
    return ToImage(Resample(ToRaster(source), newWidth, newHeight, precision));
}

} // namespace Kivaro
