/*
 * Keeps one list of components for the whole process, which registrations extend in order and
 * callers receive as a copy.
 */
#include <kivaro/platform/forms/Palette.h>

#include <algorithm>

namespace Kivaro::Platform {

namespace {

QList<PaletteEntry>& Registry()
{
    static QList<PaletteEntry> entries;
    return entries;
}

} // namespace

void RegisterComponents(const QString& page, const QString& header, const QList<PaletteEntry>& components)
{
    for (PaletteEntry entry : components) {
        // Also skips a class repeated within `components`; the page and header of its first
        // registration stay.
        if (std::ranges::count(Registry(), entry.Class, &PaletteEntry::Class) > 0)
            continue;
        entry.Page = page;
        entry.Header = header;
        Registry().append(entry);
    }
}

QList<PaletteEntry> RegisteredComponents()
{
    return Registry();
}

} // namespace Kivaro::Platform
