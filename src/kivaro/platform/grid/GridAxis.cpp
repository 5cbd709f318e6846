/*
 * Lays columns or rows out along one direction from a count, a default size and a map of
 * individual sizes. The walk in `VisibleSpans` takes the fixed indices, jumps to the scrolled
 * position and stops at the window's edge. Hit testing, paging and the lookup of one index read
 * its result, so they agree with each other. No layout is stored, so a changed size, `Extent` or
 * `LineWidth` counts from the next call.
 */
#include <kivaro/platform/grid/GridAxis.h>

#include <kivaro/platform/canvas/TRect.h>

namespace Kivaro::Platform {

void GridAxis::SetCount(int value)
{
    FCount = std::max(value, 1);
    FSizes.erase(FSizes.lower_bound(FCount), FSizes.end());
}

int GridAxis::Size(int index) const
{
    const auto own = FSizes.find(index);
    return own != FSizes.end() ? own->second : DefaultSize;
}

int GridAxis::FirstShowing(int index) const
{
    // An index before `First` becomes the first one; a later one scrolls on only as far as its end
    // needs.
    return index <= First() ? Clamp(index) : std::max(First(), FirstEndingAt(index));
}

int GridAxis::PageSize() const
{
    const auto whole = [this](const Span& span) { return span.Index >= Fixed() && span.End <= Extent; };
    return std::max(static_cast<int>(std::ranges::count_if(VisibleSpans(), whole)), 1);
}

bool GridAxis::MayShow(int index) const
{
    // Only an index with its own size can be narrower than the default, so each of those may let
    // one more in. With 240 pixels, a default of 24 and two own sizes, up to `First() + 12` may
    // show. `DefaultSize` must not be 0.
    return index < Fixed() ||
           (index >= First() && index - First() <= Extent / DefaultSize + std::ssize(FSizes));
}

std::vector<GridAxis::Span> GridAxis::VisibleSpans() const
{
    std::vector<Span> spans;
    int start = 0;
    for (int index = 0; index < FCount && start < Extent; ++index) {
        // `First` is never below `Fixed`, so nothing comes twice: with 1 fixed and `First` at 10
        // the walk goes 0, 10, 11.
        if (index == Fixed())
            index = First();
        const int pitch = Pitch(index);
        if (pitch > 0)
            spans.push_back({index, start, start + pitch - LineWidth});
        start += pitch;
    }
    return spans;
}

std::optional<GridAxis::Span> GridAxis::SpanOf(int index) const
{
    const std::vector<Span> spans = VisibleSpans();
    const auto span = std::ranges::find(spans, index, &Span::Index);
    return span != spans.end() ? std::optional(*span) : std::nullopt;
}

int GridAxis::IndexAt(int position) const
{
    for (const Span& span : VisibleSpans()) {
        if (position >= span.Start && position < span.End + LineWidth)
            return span.Index;
    }
    return -1;
}

/// The room taken with the grid line. A negative size hides the line as well.
int GridAxis::Pitch(int index) const
{
    const int size = ClampToCanvas(Size(index));
    return size < 0 ? 0 : size + LineWidth;
}

/// The smallest `First` that still shows all of `index`, whose own grid line need not fit.
int GridAxis::FirstEndingAt(int index) const
{
    // With 100 pixels, a pitch of 25, 1 fixed and index 9, 101 - 25 - 25 leaves 51, which takes in
    // 8 and 7, so the result is 7. When the room runs out early, the result is `index` itself.
    int room = Extent + LineWidth - Pitch(index);
    for (int fixed = 0; fixed < Fixed() && room >= 0; ++fixed)
        room -= Pitch(fixed);

    int first = index;
    while (first > Fixed() && Pitch(first - 1) <= room)
        room -= Pitch(--first);
    return first;
}

} // namespace Kivaro::Platform
