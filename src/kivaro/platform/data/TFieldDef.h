#pragma once

#include <QList>
#include <QString>

namespace Kivaro::Platform {

/// What a field holds. Fields.h tells which class of field stands for each type.
enum TFieldType {
    ftString,
    ftWideString, ///< A text in a column for national characters, such as nvarchar.
    ftSmallint,
    ftInteger,
    ftWord,
    ftAutoInc,
    ftLargeint,
    ftFloat,
    ftCurrency,
    ftBCD, ///< An exact decimal number.
    ftDate,
    ftTime,
    ftDateTime,
    ftBytes, ///< Always `Size` bytes.
    ftVarBytes,
    ftBlob,
    ftMemo,
    ftBoolean
};

/// The definition of one field of a dataset.
struct TFieldDef {
    QString Name;
    TFieldType DataType = ftString;
    /// The declared length, or 0. Only `ftBytes` values are fitted to it.
    int Size = 0;
    bool ReadOnly = false;
    /// A moment with a time zone that the driver hands over as the session's local time, without the zone's
    /// offset. In the hour that the clocks go back, such a time stands for either of two moments.
    bool WithoutOffset = false;
};

using TFieldDefs = QList<TFieldDef>;

} // namespace Kivaro::Platform
