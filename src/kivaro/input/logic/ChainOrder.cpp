#include <kivaro/input/logic/ChainOrder.h>

#include <algorithm>
#include <numeric>

namespace Kivaro::SEdit {

namespace {

constexpr int BandSize = 4;

/// Row band first, so that the pairs sort in reading order.
std::pair<int, int> BandsOf(const QRect& field)
{
    return {(field.y() + field.height() / 2) / BandSize, field.x() / BandSize};
}

} // namespace

FieldRows RowsOf(const QList<QRect>& fields)
{
    QList<int> order(fields.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int index) { return BandsOf(fields[index]); });

    FieldRows rows;
    for (const int index : std::as_const(order)) {
        if (rows.isEmpty() || BandsOf(fields[rows.last().first()]).first != BandsOf(fields[index]).first)
            rows.emplaceBack();
        rows.last().append(index);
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
