#pragma once

#include <kivaro/barcode/logic/BarPatterns.h>
#include <kivaro/platform/Enums.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QSize>

#include <optional>
#include <vector>

/// \file
/// Where the bars, texts and frame of an upright barcode lie, in pixels.
namespace Kivaro::Bars {

/// The measures that the user chooses; the members are the properties of `TCBarImage` of the same names.
struct Measures {
    int CellWidth = 1;
    int CellRatio = 20;
    int BarHeight = 105;
    int BarMarginLeft = 10;
    int BarMarginTop = 0;
    int BarMarginRight = 10;
    int BarMarginBottom = 0;
    int Frame = 0;
    Platform::TAlignment GuideTopAlignment = Platform::taCenter;
    Platform::TAlignment GuideBottomAlignment = Platform::taCenter;
};

/// The room that each text takes; 0 x 0 for one that is not shown.
struct TextSizes {
    QSize Symbol{0, 0};
    QSize GuideTop{0, 0};
    QSize GuideBottom{0, 0};
};

enum class FrameAround { Block, BarsOnly };

/// Positions are counted from the top left corner of the block.
struct Layout {
    /// Bars and human-readable line with their margins.
    QSize Block;
    /// The size of bars and human-readable line together.
    int BarWidth = 0;
    int BarHeight = 0;
    /// The thickness of the frame, reduced to what has room.
    int Frame = 0;

    std::vector<Platform::TRect> Bars;
    std::vector<Platform::TRect> FrameBands;
    QPoint Symbol;
    QPoint GuideTop;
    QPoint GuideBottom;
};

/// No length of a layout is greater, which keeps the sum of a few far from overflowing.
inline constexpr int MaxLength = 1 << 26;

/// Nothing for a pattern without bars, or when a length exceeds `MaxLength`.
KIVARO_EXPORT std::optional<Layout> LayOut(const Pattern& pattern, const Measures& measures,
                                           const TextSizes& texts, FrameAround frame);

/// The same measures in device pixels, where a pixel is `scale` device pixels. A module takes the whole
/// device pixels of `ModulePixels`, so that bars of one width stay alike; the other lengths are scaled and
/// rounded down, which keeps the symbol within the room that it has at a scale of 1.
KIVARO_EXPORT Measures ScaledMeasures(const Measures& measures, double scale);

/// Where a block must lie in the upright picture to have its top left corner at `shownAt` once that picture
/// has been turned clockwise by `angle` and has the size `shownSize`.
KIVARO_EXPORT QPoint UprightPosition(QPoint shownAt, QSize block, QSize shownSize, int angle);

} // namespace Kivaro::Bars
