#pragma once

#include <kivaro/Export.h>

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

namespace Kivaro::Platform {

class TCollection;

/// An item of a TCollection. Its stored properties are saved with the form.
class KIVARO_EXPORT TCollectionItem : public QObject
{
    Q_OBJECT

public:
    /// The collection that holds the item; null for an item that stands alone.
    TCollection* Collection() const { return FCollection; }
    /// The position in the collection, or -1.
    int Index() const;
    /// Moves the item to another position.
    void SetIndex(int index);
    /// What a collection editor calls the item. By default the name of its class.
    virtual QString GetDisplayName() const;
    /// Copies the settings of `source`. By default throws EConvertError.
    virtual void Assign(const QObject* source);

protected:
    /// True while a setter runs for a stored value.
    bool Loading() const { return FLoading; }
    /// The component whose collection holds the item, or null.
    QWidget* Owner() const;
    /// Tells the collection that this item, or with `allItems` each item, has changed.
    void Changed(bool allItems);

private:
    friend class TCollection;

    TCollection* FCollection = nullptr;
    bool FLoading = false;
};

/// An ordered list of items that belongs to a component, such as the columns of a grid.
///
/// In a form it is stored as a string list with one JSON object an item. The object names those
/// properties that a new item does not arrive at by itself:
///
///     {"NumericType":"ntgInteger","Text":"数量"}
///
/// The collection is a child object of its component and carries the name of that stored property,
/// which is how the designer's collection editor finds it.
class KIVARO_EXPORT TCollection : public QObject
{
    Q_OBJECT

public:
    ~TCollection() override;

    /// The component that the collection belongs to.
    QWidget* GetOwner() const;

    int Count() const { return static_cast<int>(FItems.size()); }
    /// Throws EListError for an index outside the collection, as does `Delete`.
    TCollectionItem* Item(int index) const;
    TCollectionItem* Add();
    void Delete(int index);
    void Clear();
    /// Replaces the items with new ones that are assigned from the items of `source`.
    void Assign(const TCollection& source);

    /// Holds back change notices until the matching `EndUpdate`, which reports one change of everything.
    void BeginUpdate();
    void EndUpdate();
    /// Runs `work` between `BeginUpdate` and `EndUpdate`, also ending the update when it throws.
    template <class Work>
    void InOneUpdate(Work&& work)
    {
        BeginUpdate();
        try {
            work();
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
    }

    /// The items in their stored form.
    QStringList Stored() const;
    /// Replaces the items with stored ones. Throws EConvertError, and changes nothing, when a line is
    /// not a JSON object.
    void SetStored(const QStringList& lines);

protected:
    TCollection(QWidget* owner, const QString& propertyName);

    /// A new item with its defaults, not yet part of any collection.
    virtual std::unique_ptr<TCollectionItem> CreateItem() const = 0;
    /// Called after `item` changed, or with null after items came, went or moved.
    virtual void Update(TCollectionItem* /*item*/) {}

private:
    friend class TCollectionItem;

    void CheckIndex(int index) const;
    void Notify(TCollectionItem* item);
    QString StoredItem(const TCollectionItem& item) const;

    std::vector<std::unique_ptr<TCollectionItem>> FItems;
    int FUpdateCount = 0;
};

} // namespace Kivaro::Platform
