/*
 * Registers the two image components on the palette under one header that includes both, each with
 * a line describing it.
 */
#include <kivaro/barcode/CBarCode.h>

#include <kivaro/platform/forms/Palette.h>

namespace Kivaro::CBarCode {

void Register()
{
    using Platform::PaletteEntry;
    Platform::RegisterComponents(
        "Kivaro", "kivaro/barcode/CBarCode.h",
        {PaletteEntry::Of<TCQRImage>("Shows a text as a QR code"),
         PaletteEntry::Of<TCBarImage>("Shows a text as one of twelve kinds of barcode")});
}

} // namespace Kivaro::CBarCode
