#include <kivaro/barcode/logic/BarLayout.h>

#include <kivaro/barcode/logic/DevicePixels.h>

#include <algorithm>
#include <cmath>

namespace Kivaro::Bars {

using namespace Platform;

namespace {

constexpr int MinLineHeight = 6;
constexpr int PostalBarModules = 6;
/// The widest that one element can be: four modules of ten pixels.
constexpr int MaxElementWidth = 40;

/// The bars alone, counted from their own top left corner.
struct BarRow {
    std::vector<TRect> Bars;
    int Width = 0;
    int Height = 0;
};

BarRow LinearBars(const Pattern& pattern, const Measures& measures, int height)
{
    BarRow row{{}, 0, height};
    for (const char element : pattern.Elements) {
        const int digit = element - '0';
        const int modules = digit / 2 + 1;
        int width = modules * measures.CellWidth;
        if (pattern.Reading == Form::TwoWidths && modules > 1)
            width = width * measures.CellRatio / 20;
        if (digit % 2 != 0)
            row.Bars.push_back({row.Width, 0, row.Width + width, height});
        row.Width += width;
    }
    return row;
}

/// From the first bar to the last, and one module more.
int WidthCUSTOMER(std::string_view elements, int module)
{
    const std::size_t first = elements.find_first_not_of('0');
    if (first == std::string_view::npos)
        return 0;
    return module * static_cast<int>(elements.find_last_not_of('0') - first + 2);
}

/// Adds the thirds that `code` fills. Column 0 lies one module to the left of the row.
void DrawCUSTOMER(BarRow& row, int column, int module, int code)
{
    const int third = row.Height / 3;
    for (int part = 0; part < 3; ++part) {
        if ((code & (4 >> part)) != 0)
            row.Bars.push_back({(column - 1) * module, part * third, column * module, (part + 1) * third});
    }
}

BarRow PostalBars(std::string_view elements, int module)
{
    BarRow row{{}, WidthCUSTOMER(elements, module), PostalBarModules * module};
    for (int column = 0; column < std::ssize(elements); ++column)
        DrawCUSTOMER(row, column, module, elements[column] - '0');
    return row;
}

void DrawFrame(Layout& layout, TRect around, int wanted)
{
    const int room = std::min(around.Width(), around.Height()) / 2 - 1;
    layout.Frame = std::max(0, std::min(wanted, room));
    if (layout.Frame == 0)
        return;
    const TRect inner = around.Inset(layout.Frame);
    layout.FrameBands = {{around.Left, around.Top, around.Right, inner.Top},
                         {around.Left, inner.Bottom, around.Right, around.Bottom},
                         {around.Left, inner.Top, inner.Left, inner.Bottom},
                         {inner.Right, inner.Top, around.Right, inner.Bottom}};
}

int GuideOffset(TAlignment alignment, int blockWidth, int textWidth)
{
    const int spare = std::max(0, blockWidth - textWidth);
    return alignment == taRightJustify ? spare : alignment == taCenter ? spare / 2 : 0;
}

bool IsWithinReason(const Pattern& pattern, const Measures& measures, const TextSizes& texts)
{
    const auto fits = [](QSize text) {
        return text.isValid() && std::max(text.width(), text.height()) <= MaxLength;
    };
    return pattern.Elements.size() <= MaxLength / MaxElementWidth && fits(texts.Symbol) &&
           fits(texts.GuideTop) && fits(texts.GuideBottom) &&
           (pattern.Reading == Form::FourState || measures.BarHeight <= MaxLength) &&
           std::max({measures.BarMarginLeft, measures.BarMarginTop, measures.BarMarginRight,
                     measures.BarMarginBottom}) <= MaxLength;
}

} // namespace

std::optional<Layout> LayOut(const Pattern& pattern, const Measures& measures, const TextSizes& texts,
                             FrameAround frame)
{
    if (!IsWithinReason(pattern, measures, texts))
        return std::nullopt;

    const QSize symbol = texts.Symbol;
    const int lineHeight = std::max(measures.BarHeight, symbol.height() + MinLineHeight) - symbol.height();
    const BarRow row = pattern.Reading == Form::FourState ? PostalBars(pattern.Elements, measures.CellWidth)
                                                          : LinearBars(pattern, measures, lineHeight);
    if (row.Width == 0)
        return std::nullopt;

    Layout layout;
    layout.BarWidth = std::max(row.Width, symbol.width());
    layout.BarHeight = row.Height + symbol.height();
    const int left = measures.BarMarginLeft;
    const int top = measures.BarMarginTop;
    const int width = left + layout.BarWidth + measures.BarMarginRight;
    const int height = top + layout.BarHeight + measures.BarMarginBottom;
    layout.Block = {width, height};

    for (const TRect& bar : row.Bars)
        layout.Bars.push_back(bar.Moved(left + (layout.BarWidth - row.Width) / 2, top));
    layout.Symbol = {left + (layout.BarWidth - symbol.width()) / 2, top + row.Height};

    const int bottomGuideTop = height - texts.GuideBottom.height();
    layout.GuideTop = {GuideOffset(measures.GuideTopAlignment, width, texts.GuideTop.width()), 0};
    layout.GuideBottom = {GuideOffset(measures.GuideBottomAlignment, width, texts.GuideBottom.width()),
                          bottomGuideTop};

    const TRect aroundBars{0, top, width, top + row.Height};
    const TRect betweenGuides{0, texts.GuideTop.height(), width, bottomGuideTop};
    DrawFrame(layout, frame == FrameAround::BarsOnly ? aroundBars : betweenGuides, measures.Frame);
    return layout;
}

Measures ScaledMeasures(const Measures& measures, double scale)
{
    const auto scaled = [scale](int length) { return static_cast<int>(std::floor(length * scale + 1e-9)); };
    Measures result = measures;
    result.CellWidth = ModulePixels(measures.CellWidth, scale);
    result.BarHeight = scaled(measures.BarHeight);
    result.BarMarginLeft = scaled(measures.BarMarginLeft);
    result.BarMarginTop = scaled(measures.BarMarginTop);
    result.BarMarginRight = scaled(measures.BarMarginRight);
    result.BarMarginBottom = scaled(measures.BarMarginBottom);
    result.Frame = scaled(measures.Frame);
    return result;
}

QPoint UprightPosition(QPoint shownAt, QSize block, QSize shownSize, int angle)
{
    const int toRightEdge = shownSize.width() - shownAt.x();
    const int toBottomEdge = shownSize.height() - shownAt.y();
    switch (angle) {
    case 90:
        return {shownAt.y(), toRightEdge - block.height()};
    case 180:
        return {toRightEdge - block.width(), toBottomEdge - block.height()};
    case 270:
        return {toBottomEdge - block.width(), shownAt.x()};
    default:
        return shownAt;
    }
}

} // namespace Kivaro::Bars
