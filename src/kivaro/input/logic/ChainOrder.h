#pragma once

#include <QList>
#include <QRect>

namespace Kivaro::SEdit {

/// The indexes of some fields as a reader meets them: rows from the top, each from the left.
using FieldRows = QList<QList<int>>;

/// Sorts fields into rows. Two fields share a row when their vertical centres fall into the same band
/// of four pixels.
FieldRows RowsOf(const QList<QRect>& fields);

/// The four neighbours of a field, as indexes.
struct Neighbours {
    int Left;
    int Right;
    int Up;
    int Down;

    friend bool operator==(const Neighbours&, const Neighbours&) = default;
};

/// The neighbours of each field, by its index. Left and right run through all fields in reading order,
/// up and down lead to the first field of the next row, and every direction wraps.
QList<Neighbours> NeighboursOf(const FieldRows& rows);

} // namespace Kivaro::SEdit
