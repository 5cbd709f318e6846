/*
 * Keeps one shared list of glyph images per size, found by a linear search, for as long as a
 * holder keeps the cache alive.
 */
#include <kivaro/button/TGlyphCache.h>

#include <algorithm>

namespace Kivaro {

TGlyphList* TGlyphCache::GetList(QSize size)
{
    const auto found =
        std::ranges::find_if(FGlyphLists, [size](const TGlyphList& list) { return list.Size() == size; });
    // A std::list never moves its elements, so pointers handed out earlier stay valid after this
    // insertion.
    return found != FGlyphLists.end() ? &*found : &FGlyphLists.emplace_back(size);
}

void TGlyphCache::ReturnList(const TGlyphList* list)
{
    if (list && list->Count() == 0)
        FGlyphLists.remove_if([list](const TGlyphList& entry) { return &entry == list; });
}

std::shared_ptr<TGlyphCache> SharedGlyphCache()
{
    static std::weak_ptr<TGlyphCache> current;
    std::shared_ptr<TGlyphCache> cache = current.lock();
    if (!cache)
        current = cache = std::make_shared<TGlyphCache>();
    return cache;
}

} // namespace Kivaro
