/*
 * Reuses image slots through a flag for each, so the image list grows only when no slot is free.
 */
#include <kivaro/button/TGlyphList.h>

#include <algorithm>

namespace Kivaro {

int TGlyphList::AddMasked(const QImage& image, const QColor& maskColor)
{
    const int index = ReserveIndex();
    ReplaceMasked(index, image, maskColor);
    return index;
}

void TGlyphList::Delete(int index)
{
    if (index >= 0 && index < std::ssize(FUsed))
        FUsed[index] = false;
}

int TGlyphList::Count() const
{
    return static_cast<int>(std::count(FUsed.begin(), FUsed.end(), true));
}

int TGlyphList::ReserveIndex()
{
    const auto free = std::find(FUsed.begin(), FUsed.end(), false);
    if (free == FUsed.end()) {
        // One flag goes with one blank image, so a position in FUsed is also the image's index.
        FUsed.push_back(true);
        return AddBlank();
    }
    *free = true;
    return static_cast<int>(free - FUsed.begin());
}

} // namespace Kivaro
