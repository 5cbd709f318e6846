#pragma once

#include <kivaro/barcode/logic/QRModuleGrid.h>

namespace Kivaro::QR {

/// How hard a masked symbol is to scan: the sum of the four penalties of ISO/IEC 18004, 7.8.3.
int CountPenalty(const ModuleGrid& dark);

} // namespace Kivaro::QR
