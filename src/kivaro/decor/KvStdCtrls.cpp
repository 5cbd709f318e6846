/*
 * Hands the palette one table with an entry for each of the six components, made of its class and
 * a short description.
 */
#include <kivaro/decor/KvStdCtrls.h>

#include <kivaro/platform/forms/Palette.h>

namespace Kivaro::KvStdCtrls {

void Register()
{
    using Platform::PaletteEntry;
    // A class added to this list must also be included by the named header, and one that holds
    // other controls needs the flag that TTexturePanel has.
    Platform::RegisterComponents(
        "Kivaro", "kivaro/decor/KvStdCtrls.h",
        {
            PaletteEntry::Of<TKvAVLabel>("A label with a shadow or evenly spread characters"),
            PaletteEntry::Of<TKvPLabel>("A smoothed label with a shadow at any offset"),
            PaletteEntry::Of<TKvVLabel>("A label turned by 90, 180 or 270 degrees"),
            PaletteEntry::Of<TTexturePanel>("A bevelled panel tiled with a picture", PaletteEntry::Container),
            PaletteEntry::Of<TTextureLabel>("A label tiled with a picture, with an accelerator key"),
            PaletteEntry::Of<TKvShape>("One of 26 figures: boxes, rules, arcs and bevels"),
        });
}

} // namespace Kivaro::KvStdCtrls
