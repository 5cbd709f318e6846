#pragma once

#include <kivaro/platform/data/TField.h>

namespace Kivaro::Platform {

/// Whether SQLite would give back what `literal` says, once it is stored in the field's column.
///
/// SQLite refuses nothing. It rounds a number that is no 64-bit integer to a double, and lets any text into a
/// column of numbers or dates, after which the record can no longer be read.
bool SqliteKeeps(const TField& field, QStringView literal);

} // namespace Kivaro::Platform
