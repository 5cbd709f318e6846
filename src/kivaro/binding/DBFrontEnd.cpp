/*
 * Registers a single palette entry, TDBFrontEnd, passing along the path of the umbrella header and
 * a description of the component.
 */
#include <kivaro/binding/DBFrontEnd.h>

#include <kivaro/platform/forms/Palette.h>

namespace Kivaro::DBFrontEnd {

void Register()
{
    Platform::RegisterComponents(QStringLiteral("Kivaro"), QStringLiteral("kivaro/binding/DBFrontEnd.h"),
                                 {Platform::PaletteEntry::Of<TDBFrontEnd>(QStringLiteral(
                                     "Binds the controls of a form to the fields of a table"))});
}

} // namespace Kivaro::DBFrontEnd
