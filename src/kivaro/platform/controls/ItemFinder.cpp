// Finding a combo box's items by their text.
#include <kivaro/platform/controls/ItemFinder.h>

#include <QAbstractItemModel>

#include <algorithm>
#include <climits>

namespace Kivaro::Platform {

namespace {

/// Folds each character as Qt's comparisons that ignore case do, which keeps the text's length.
QString Folded(const QString& text)
{
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t fold = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, text[i + 1]));
            out[i] = QChar::highSurrogate(fold);
            out[++i] = QChar::lowSurrogate(fold);
        } else {
            out[i] = unit.toCaseFolded();
        }
    }
    return folded;
}

} // namespace

void ItemFinder::Watch(const QAbstractItemModel& model)
{
    for (const QMetaObject::Connection& watch : FWatches)
        QObject::disconnect(watch);
    FWatches.clear();
    FModel = &model;
    const auto stale = [this] { FCurrent = false; };
    FWatches = {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, stale),
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, stale),
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, stale),
        QObject::connect(&model, &QAbstractItemModel::dataChanged, stale),
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, stale),
        QObject::connect(&model, &QAbstractItemModel::modelReset, stale),
    };
}

void ItemFinder::Index(const QAbstractItemModel& model, int column)
{
    if (FModel != &model) {
        Watch(model);
        FCurrent = false;
    }
    if (FCurrent && FColumn == column)
        return;
    FColumn = column;
    FCurrent = true;

    const int rows = model.rowCount();
    FEntries.clear();
    FEntries.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        QString text = model.data(model.index(row, column), Qt::DisplayRole).toString();
        FEntries.push_back({Folded(text), std::move(text), row});
    }
    std::sort(FEntries.begin(), FEntries.end(), [](const Entry& a, const Entry& b) {
        const int order = QString::compare(a.Folded, b.Folded);
        return order < 0 || (order == 0 && a.Row < b.Row);
    });

    // Leaves at n..2n-1, each inner node the least of its two children.
    const std::size_t count = FEntries.size();
    FFirstRows.assign(2 * count, INT_MAX);
    for (std::size_t i = 0; i < count; ++i)
        FFirstRows[count + i] = FEntries[i].Row;
    for (std::size_t node = count - 1; node > 0 && node < count; --node)
        FFirstRows[node] = std::min(FFirstRows[2 * node], FFirstRows[2 * node + 1]);
}

int ItemFinder::FirstRowIn(std::size_t from, std::size_t to) const
{
    int first = INT_MAX;
    for (from += FEntries.size(), to += FEntries.size(); from < to; from /= 2, to /= 2) {
        if (from % 2 == 1)
            first = std::min(first, FFirstRows[from++]);
        if (to % 2 == 1)
            first = std::min(first, FFirstRows[--to]);
    }
    return first == INT_MAX ? -1 : first;
}

std::vector<ItemFinder::Entry>::const_iterator ItemFinder::FirstFolded(const QString& folded) const
{
    return std::lower_bound(
        FEntries.begin(), FEntries.end(), folded,
        [](const Entry& entry, const QString& key) { return QString::compare(entry.Folded, key) < 0; });
}

int ItemFinder::StartingWith(const QAbstractItemModel& model, int column, const QString& text)
{
    Index(model, column);
    const QString prefix = Folded(text);
    const auto from = FirstFolded(prefix);
    // Texts that start with the prefix follow one another from there on.
    const auto to = std::partition_point(from, FEntries.cend(),
                                         [&](const Entry& entry) { return entry.Folded.startsWith(prefix); });
    return FirstRowIn(from - FEntries.cbegin(), to - FEntries.cbegin());
}

int ItemFinder::Equal(const QAbstractItemModel& model, int column, const QString& text)
{
    Index(model, column);
    const QString folded = Folded(text);
    const auto found = FirstFolded(folded);
    return found != FEntries.cend() && found->Folded == folded ? found->Row : -1;
}

int ItemFinder::Exactly(const QAbstractItemModel& model, int column, const QString& text)
{
    Index(model, column);
    const QString folded = Folded(text);
    // Among the texts that are equal but for case, in the order of their rows.
    for (auto entry = FirstFolded(folded); entry != FEntries.cend() && entry->Folded == folded; ++entry) {
        if (entry->Text == text)
            return entry->Row;
    }
    return -1;
}

} // namespace Kivaro::Platform
