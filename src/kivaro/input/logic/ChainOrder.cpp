#include <kivaro/input/logic/ChainOrder.h>

#include <algorithm>
#include <compare>
#include <vector>

namespace Kivaro::SEdit {

namespace {

constexpr int BandSize = 4;

/// A field's bands, row first, and its index, which keeps fields in the same bands in their order.
struct Bands {
    int Row;
    int Column;
    int Index;

    friend auto operator<=>(const Bands&, const Bands&) = default;
};

} // namespace

FieldRows RowsOf(const QList<QRect>& fields)
{
    std::vector<Bands> order;
    order.reserve(fields.size());
    for (int index = 0; index < fields.size(); ++index) {
        const QRect& field = fields[index];
        order.push_back({(field.y() + field.height() / 2) / BandSize, field.x() / BandSize, index});
    }
    // A form is mostly built in reading order, and then this is all the sorting.
    if (!std::ranges::is_sorted(order))
        std::ranges::sort(order);

    FieldRows rows;
    for (qsizetype i = 0; i < qsizetype(order.size()); ++i) {
        if (i == 0 || order[i].Row != order[i - 1].Row)
            rows.emplaceBack();
        rows.last().append(order[i].Index);
    }
    return rows;
}

QList<Neighbours> NeighboursOf(const FieldRows& rows)
{
    qsizetype count = 0;
    for (const QList<int>& row : rows)
        count += row.size();

    QList<Neighbours> neighbours(count);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QList<int>& row = rows[r];
        const QList<int>& above = rows[(r + rows.size() - 1) % rows.size()];
        const QList<int>& below = rows[(r + 1) % rows.size()];
        for (qsizetype i = 0; i < row.size(); ++i) {
            neighbours[row[i]] = {.Left = i > 0 ? row[i - 1] : above.last(),
                                  .Right = i + 1 < row.size() ? row[i + 1] : below.first(),
                                  .Up = above.first(),
                                  .Down = below.first()};
        }
    }
    return neighbours;
}

} // namespace Kivaro::SEdit
