#pragma once

#include <kivaro/platform/canvas/TImageList.h>

#include <vector>

namespace Kivaro {

/// An image list that many buttons share: a slot that one of them gives up is used again.
class KIVARO_EXPORT TGlyphList : private Platform::TImageList
{
public:
    using TImageList::Draw;
    using TImageList::Size;
    using TImageList::TImageList;

    /// Stores `image` in the lowest free slot and returns its index. `maskColor` is as in `ReplaceMasked`.
    int AddMasked(const QImage& image, const QColor& maskColor);
    /// Frees a slot. An index that is not in use is ignored.
    void Delete(int index);
    /// The number of slots in use.
    int Count() const;

private:
    int ReserveIndex();

    std::vector<bool> FUsed;
};

} // namespace Kivaro
