#pragma once

#include <kivaro/platform/data/TDataSet.h>

namespace Kivaro {

/// "0x" and two upper-case hexadecimal digits for each byte.
KIVARO_EXPORT QString BytesToText(const QByteArray& bytes);

/// The text of an `ftString`, integer, `ftFloat` or `ftCurrency` field, and "0x0AFF" for an `ftBytes` field.
/// Every other type, like null, gives the empty text.
KIVARO_EXPORT QString FieldValueToText(const Platform::TField& field);

/// The same for a field of the current record; empty when there is no such field or the dataset is at `Eof`.
KIVARO_EXPORT QString FieldValueToText(const Platform::TDataSet* dataSet, const QString& fieldName);

} // namespace Kivaro
