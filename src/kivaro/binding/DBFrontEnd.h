#pragma once

#include <kivaro/binding/LongPaths.h>
#include <kivaro/binding/TDBFrontEnd.h>
#include <kivaro/binding/logic/CopyCds.h>
#include <kivaro/binding/logic/SqlText.h>
#include <kivaro/shared/PFault.h>

/// \file
/// The binding of a form to a database table. Start with TDBFrontEnd.h.
namespace Kivaro::DBFrontEnd {

/// Puts TDBFrontEnd on the designer's palette.
KIVARO_EXPORT void Register();

} // namespace Kivaro::DBFrontEnd
