#pragma once

// The drive and folder tree, the conversions for the paths it reports, and the text splitters
// Line_GetS and Line_GetCS.

#include <kivaro/dirtree/NodeImages.h>
#include <kivaro/dirtree/TDirectoryView.h>
#include <kivaro/dirtree/logic/Line_GetCS.h>
#include <kivaro/platform/drives/DrivePaths.h>
#include <kivaro/shared/Text.h>

namespace Kivaro::DirectoryView {

/// Puts TDirectoryView on the palette.
KIVARO_EXPORT void Register();

} // namespace Kivaro::DirectoryView
