#include <kivaro/button/SBtn.h>

#include <kivaro/platform/forms/Palette.h>

namespace Kivaro::SBtn {

void Register()
{
    Platform::RegisterComponents(
        "Kivaro", "kivaro/button/SBtn.h",
        {Platform::PaletteEntry::Of<TSBtn>("Speed button with a gradient face, a glyph and a key guide")});
}

} // namespace Kivaro::SBtn
