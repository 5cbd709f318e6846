#pragma once

#include <QString>

#include <deque>
#include <string>
#include <vector>

namespace Kivaro::Platform {

/// Internal. The texts of a grid. A cell that was never written is empty and takes no room.
/// No index may be negative.
class CellStore
{
public:
    QString Text(int col, int row) const;
    /// Returns whether it was a change.
    bool SetText(int col, int row, const QString& text);

    void DropColumnsFrom(int col);
    void DropRowsFrom(int row);
    void InsertRow(int row);
    void DeleteRow(int row);
    void MoveRow(int from, int to);

private:
    // In UTF-8 where it can be, because a std::string holds a number or a date without an allocation of its
    // own.
    using Row = std::vector<std::string>;

    void ReachRow(int row);

    // A row is inserted or deleted by moving the rows on its shorter side, so that the first rows of a long
    // grid can be edited as quickly as the last ones.
    std::deque<Row> FRows;
};

} // namespace Kivaro::Platform
