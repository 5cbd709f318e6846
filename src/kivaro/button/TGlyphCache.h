#pragma once

#include <kivaro/button/TGlyphList.h>

#include <list>
#include <memory>

namespace Kivaro {

/// Hands out one glyph list for each image size.
class KIVARO_EXPORT TGlyphCache
{
public:
    /// The list for images of this size, made on first demand. It stays the cache's.
    TGlyphList* GetList(QSize size);
    /// Frees `list` if no image is left in it. Null is ignored.
    void ReturnList(const TGlyphList* list);
    bool Empty() const { return FGlyphLists.empty(); }

private:
    std::list<TGlyphList> FGlyphLists;
};

/// The cache of all buttons. It lives for as long as somebody holds it.
KIVARO_EXPORT std::shared_ptr<TGlyphCache> SharedGlyphCache();

} // namespace Kivaro
