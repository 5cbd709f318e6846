#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <vector>

class QAbstractItemModel;

namespace Kivaro::Platform {

/// Finds an item of a list by its text, with the same answer as `QComboBox::findText` but in logarithmic
/// time: a combo box searches its list at every key typed into it, and the list may hold many thousands
/// of items. The index is made when it is first asked after the list changed.
class ItemFinder
{
public:
    /// The first row whose text starts with `text`, ignoring case, or -1 (`Qt::MatchStartsWith`).
    int StartingWith(const QAbstractItemModel& model, int column, const QString& text);
    /// The first row whose text is `text`, ignoring case, or -1 (`Qt::MatchFixedString`).
    int Equal(const QAbstractItemModel& model, int column, const QString& text);
    /// The first row whose text is exactly `text`, or -1 (`Qt::MatchExactly`).
    int Exactly(const QAbstractItemModel& model, int column, const QString& text);

private:
    struct Entry {
        QString Folded;
        QString Text;
        int Row;
    };

    void Index(const QAbstractItemModel& model, int column);
    void Watch(const QAbstractItemModel& model);
    int FirstRowIn(std::size_t from, std::size_t to) const;
    std::vector<Entry>::const_iterator FirstFolded(const QString& folded) const;

    QPointer<const QAbstractItemModel> FModel;
    int FColumn = -1;
    bool FCurrent = false;
    std::vector<QMetaObject::Connection> FWatches;
    std::vector<Entry> FEntries; // by folded text, then row
    std::vector<int> FFirstRows; // a tree of the least row over ranges of the entries
};

} // namespace Kivaro::Platform
