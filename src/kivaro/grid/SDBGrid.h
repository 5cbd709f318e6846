#pragma once

#include <kivaro/grid/TCellData.h>
#include <kivaro/grid/TGridColumn.h>
#include <kivaro/grid/TGridColumns.h>
#include <kivaro/grid/TSDBGrid.h>

/// \file
/// The data-entry grid with its columns and its cell cursor. Start reading at TSDBGrid.h.
namespace Kivaro::SDBGrid {

/// Puts TSDBGrid on the palette page "Kivaro".
KIVARO_EXPORT void Register();

} // namespace Kivaro::SDBGrid
