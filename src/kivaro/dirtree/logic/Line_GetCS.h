#pragma once

#include <kivaro/Export.h>

#include <QStringList>

namespace Kivaro {

/// Splits `text` into `list` at each `separator`, which may be of any length, and returns the number of
/// items, which is at least one. Unlike in `Line_GetS`, quotes mean nothing. An empty separator never splits.
KIVARO_EXPORT int Line_GetCS(const QString& text, const QString& separator, QStringList& list);

} // namespace Kivaro
