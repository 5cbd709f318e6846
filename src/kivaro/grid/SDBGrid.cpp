#include <kivaro/grid/SDBGrid.h>

#include <kivaro/platform/forms/Palette.h>

namespace Kivaro::SDBGrid {

void Register()
{
    Platform::RegisterComponents(
        "Kivaro", "kivaro/grid/SDBGrid.h",
        {Platform::PaletteEntry::Of<TSDBGrid>("A data-entry grid with typed, validated columns")});
}

} // namespace Kivaro::SDBGrid
