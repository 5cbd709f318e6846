#pragma once

#include <kivaro/barcode/logic/QRModes.h>

#include <span>

namespace Kivaro::QR {

/// Cuts a text into runs of one mode each, and merges neighbours where a run's header costs more than its
/// mode saves in the version group `group`. Returns the number of runs; their modes and byte lengths are
/// at the front of the two tables, which must have an entry for each byte of the text.
int FindRuns(std::span<const std::uint8_t> text, int group, std::span<Mode> modes, std::span<int> lengths);

} // namespace Kivaro::QR
