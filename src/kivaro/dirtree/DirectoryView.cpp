/*
 * Hands the platform one palette entry for the directory tree, with the header that a form using
 * it has to include.
 */
#include <kivaro/dirtree/DirectoryView.h>

#include <kivaro/platform/forms/Palette.h>

namespace Kivaro::DirectoryView {

void Register()
{
    using Platform::PaletteEntry;
    Platform::RegisterComponents(
        QStringLiteral("Kivaro"), QStringLiteral("kivaro/dirtree/DirectoryView.h"),
        {PaletteEntry::Of<TDirectoryView>(QStringLiteral("A tree of drives, network shares and folders"))});
}

} // namespace Kivaro::DirectoryView
