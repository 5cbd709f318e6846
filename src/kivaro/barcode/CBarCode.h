#pragma once

/// \file
/// QR codes and twelve barcode symbologies: the two image components, and their encoders for use without
/// a widget.

#include <kivaro/barcode/TCBarImage.h>
#include <kivaro/barcode/TCQRImage.h>
#include <kivaro/barcode/logic/ReedSolomon.h>

namespace Kivaro::CBarCode {

/// Puts `TCQRImage` and `TCBarImage` on the palette.
KIVARO_EXPORT void Register();

} // namespace Kivaro::CBarCode
