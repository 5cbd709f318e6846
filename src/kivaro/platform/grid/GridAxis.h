#pragma once

#include <kivaro/Export.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace Kivaro::Platform {

/// Internal. The columns or the rows of a grid, laid out along one direction: first the fixed ones, then
/// those from `First` on. No function looks at more of them than fit into the window.
class KIVARO_EXPORT GridAxis
{
public:
    /// Where a column or row lies in the window. Its grid line starts at `End`.
    struct Span {
        int Index;
        int Start;
        int End;
    };

    explicit GridAxis(int defaultSize) : DefaultSize(defaultSize) {}

    int DefaultSize;
    /// The room between neighbours.
    int LineWidth = 1;
    /// The length of the window.
    int Extent = 0;

    int Count() const { return FCount; }
    void SetCount(int value);
    bool Contains(int index) const { return index >= 0 && index < FCount; }

    /// The last one is never fixed. The wish outlasts a smaller count, so the two can be set in any order.
    int Fixed() const { return std::min(FFixed, FCount - 1); }
    void SetFixed(int value) { FFixed = std::max(value, 0); }
    /// The nearest index that is not fixed.
    int Clamp(int index) const { return std::clamp(index, Fixed(), FCount - 1); }

    int Size(int index) const;
    void SetSize(int index, int value) { FSizes[index] = value; }

    /// The first one after the fixed ones that the window shows.
    int First() const { return Clamp(FFirst); }
    void SetFirst(int value) { FFirst = value; }
    /// The `First` at which the last one has just come into view.
    int LastFirst() const { return FirstEndingAt(FCount - 1); }
    /// The `First` nearest to the present one that shows all of `index`.
    int FirstShowing(int index) const;
    /// How many whole ones the window shows after the fixed ones; at least 1.
    int PageSize() const;

    /// A quick test that is false only for an index out of view.
    bool MayShow(int index) const;
    std::vector<Span> VisibleSpans() const;
    std::optional<Span> SpanOf(int index) const;
    /// The index at a position of the window, or -1.
    int IndexAt(int position) const;

private:
    int Pitch(int index) const;
    int FirstEndingAt(int index) const;

    int FCount = 2;
    int FFixed = 1;
    int FFirst = 0;
    std::map<int, int> FSizes;
};

} // namespace Kivaro::Platform
