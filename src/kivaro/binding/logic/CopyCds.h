#pragma once

#include <kivaro/platform/data/TClientDataSet.h>

namespace Kivaro {

/// Copies the fields and all records of an open dataset into memory, where they can be kept, sorted and
/// edited.
///
/// Every field of the copy is writable, and an auto-increment field becomes a plain integer. The copy emits
/// no signal meanwhile, and the source ends on the record that it was on. Returns false, and leaves the
/// destination alone, when the source is closed.
KIVARO_EXPORT bool CopyCds(Platform::TDataSet& dataSet, Platform::TClientDataSet& clientDataSet);

} // namespace Kivaro
