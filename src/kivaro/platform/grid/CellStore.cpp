#include <kivaro/platform/grid/CellStore.h>

#include <algorithm>
#include <cstring>

namespace Kivaro::Platform {

namespace {

// UTF-8 cannot hold a lone surrogate, and Qt drops a byte order mark that starts it. Such a text is kept
// as UTF-16 after a byte that UTF-8 never has.
constexpr char Utf16Mark = '\xFF';

std::string Encoded(const QString& text)
{
    // Most texts are numbers, codes and dates, for which UTF-8 is a plain copy.
    const auto ascii = [](char16_t unit) { return unit < 0x80; };
    if (std::all_of(text.utf16(), text.utf16() + text.size(), ascii))
        return std::string(text.utf16(), text.utf16() + text.size());
    if (text.isValidUtf16() && !text.startsWith(QChar::ByteOrderMark))
        return text.toStdString();
    std::string bytes(1 + text.size() * sizeof(char16_t), Utf16Mark);
    std::memcpy(bytes.data() + 1, text.utf16(), text.size() * sizeof(char16_t));
    return bytes;
}

QString Decoded(const std::string& bytes)
{
    if (bytes.front() != Utf16Mark)
        return QString::fromStdString(bytes);
    const auto units = static_cast<qsizetype>((bytes.size() - 1) / sizeof(char16_t));
    QString text(units, Qt::Uninitialized);
    std::memcpy(text.data(), bytes.data() + 1, units * sizeof(char16_t));
    return text;
}

} // namespace

QString CellStore::Text(int col, int row) const
{
    if (row >= std::ssize(FRows) || col >= std::ssize(FRows[row]) || FRows[row][col].empty())
        return {};
    return Decoded(FRows[row][col]);
}

bool CellStore::SetText(int col, int row, const QString& text)
{
    // One text has one encoding, so the bytes tell a change as well as the texts do.
    std::string bytes = Encoded(text);
    const bool stored = row < std::ssize(FRows) && col < std::ssize(FRows[row]);
    if (stored ? FRows[row][col] == bytes : bytes.empty())
        return false;
    ReachRow(row);
    Row& cells = FRows[row];
    if (col >= std::ssize(cells)) {
        // Rows tend to be filled alike, which saves growing each of them cell by cell.
        if (row > 0)
            cells.reserve(FRows[row - 1].size());
        cells.resize(col + 1);
    }
    cells[col] = std::move(bytes);
    return true;
}

void CellStore::DropColumnsFrom(int col)
{
    for (Row& cells : FRows) {
        if (std::ssize(cells) > col)
            cells.resize(col);
    }
}

void CellStore::DropRowsFrom(int row)
{
    if (std::ssize(FRows) > row)
        FRows.resize(row);
}

void CellStore::InsertRow(int row)
{
    if (row < std::ssize(FRows))
        FRows.emplace(FRows.begin() + row);
}

void CellStore::DeleteRow(int row)
{
    if (row < std::ssize(FRows))
        FRows.erase(FRows.begin() + row);
}

void CellStore::MoveRow(int from, int to)
{
    ReachRow(std::max(from, to));
    Row moved = std::move(FRows[from]);
    FRows.erase(FRows.begin() + from);
    FRows.insert(FRows.begin() + to, std::move(moved));
}

void CellStore::ReachRow(int row)
{
    if (row >= std::ssize(FRows))
        FRows.resize(row + 1);
}

} // namespace Kivaro::Platform
