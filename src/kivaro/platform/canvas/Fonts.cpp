/*
 * Chooses a font's face and converts between pixel sizes, point sizes and signed font heights,
 * where a negative height measures the characters and a positive one the whole line.
 */
#include <kivaro/platform/canvas/Fonts.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Kivaro::Platform {

namespace {

/// Beyond this the font engine gives up.
constexpr int MaxPixelSize = 0x3FFF;

double PixelsPerPoint()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen ? std::round(screen->logicalDotsPerInchY()) : 96) / 72;
}

} // namespace

QFont InGothicFace(QFont font)
{
    static const QString face = QStringLiteral("ＭＳ ゴシック");
    // Left to itself, the font system answers a missing Japanese face with a proportional Latin one.
    static const bool installed = QFontDatabase::hasFamily(face);
    font.setFamily(installed ? face : QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont WithFontHeight(QFont font, int height)
{
    if (height == 0)
        return font;
    // Clamping first also keeps the lowest int from overflowing in abs.
    const int pixels = std::abs(std::clamp(height, -MaxPixelSize, MaxPixelSize));
    font.setPixelSize(pixels);
    // Scales by the line height measured at the size just set: if 20 pixels give a line of 25, the
    // size becomes 20 * 20 / 25 = 16.
    if (height > 0)
        font.setPixelSize(std::max(pixels * pixels / std::max(QFontMetrics(font).height(), 1), 1));
    return font;
}

int FontHeightOf(const QFont& font)
{
    // A font set in points has a pixelSize of -1, so its size must be resolved.
    return font.pixelSize() > 0 ? -font.pixelSize() : -QFontInfo(font).pixelSize();
}

int FontSizeToHeight(int size)
{
    // At 96 dots per inch, 9 points give -12.
    return int(std::llround(size * -PixelsPerPoint()));
}

int FontHeightToSize(int height)
{
    return int(std::llround(height / -PixelsPerPoint()));
}

} // namespace Kivaro::Platform
