#pragma once

#include <QRect>

#include <algorithm>

namespace Kivaro::Platform {

/// Limits a margin, offset or width that the application chose to more than any screen shows, so that
/// sums of a few of them cannot overflow.
constexpr int ClampToCanvas(int pixels)
{
    constexpr int limit = 1 << 15;
    return std::clamp(pixels, -limit, limit);
}

/// A rectangle by its edges. Unlike in QRect, `Right` and `Bottom` lie just outside it, so
/// `Right - Left` is the width and neighbours share an edge value.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static constexpr TRect From(const QRect& rect)
    {
        return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
    }
    constexpr QRect ToQRect() const { return {Left, Top, Width(), Height()}; }

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

    constexpr TRect Moved(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    constexpr TRect Inset(int by) const { return {Left + by, Top + by, Right - by, Bottom - by}; }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

} // namespace Kivaro::Platform
