/*
 * Keeps an ordered list of items that it owns, and turns it into lines of JSON and back, one
 * object for each item, through the items' Qt properties. Changes to the list and those that items
 * report with Changed meet in Notify, which holds them back while an update is open. Storing and
 * loading visit the properties in the same declaration order, because one setter may change other
 * properties.
 */
#include <kivaro/platform/forms/TCollection.h>

#include <kivaro/platform/Exception.h>

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace Kivaro::Platform {

namespace {

QString ClassNameOf(const QObject* object)
{
    // The last part after a colon drops the namespace: `Kivaro::Platform::TCollection` becomes
    // `TCollection`.
    return object ? QString::fromLatin1(object->metaObject()->className()).section(u':', -1)
                  : QStringLiteral("nil");
}

/// The properties that go into a form, in declaration order.
QList<QMetaProperty> StoredProperties(const TCollectionItem& item)
{
    QList<QMetaProperty> properties;
    const QMetaObject* type = item.metaObject();
    // Starts behind the properties of QObject itself, so that `objectName` is not stored.
    for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        if (type->property(i).isStored() && type->property(i).isWritable())
            properties.append(type->property(i));
    }
    return properties;
}

QJsonValue ReadAsJson(const QMetaProperty& property, const TCollectionItem& item)
{
    const QVariant value = property.read(&item);
    // Must come before the enum test, which is true for flags as well. A set of flags is written
    // as its keys joined by `|`.
    if (property.isFlagType())
        return QString::fromLatin1(property.enumerator().valueToKeys(value.toInt()));
    if (property.isEnumType())
        return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
    if (value.typeId() == QMetaType::QColor) {
        const auto color = value.value<QColor>();
        // Opaque red becomes `#ff0000`, and red with an alpha of 128 becomes `#80ff0000`.
        return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    }
    return QJsonValue::fromVariant(value);
}

void WriteFromJson(const QMetaProperty& property, TCollectionItem& item, const QJsonValue& json)
{
    if (!property.isEnumType()) {
        property.write(&item, json.toVariant());
        return;
    }
    bool known = false;
    // Reads a single key as well as several joined by `|`, so it serves enums and flags alike. An
    // unknown key leaves the property as it is.
    const int value = property.enumerator().keysToValue(json.toString().toLatin1().constData(), &known);
    if (known)
        property.write(&item, value);
}

QJsonObject ParseItem(const QString& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
    // Malformed JSON gives a null document, which is no object either and ends here too.
    if (!document.isObject())
        throw EConvertError(QStringLiteral("'%1' is not a stored collection item").arg(line));
    return document.object();
}

} // namespace

int TCollectionItem::Index() const
{
    if (!FCollection)
        return -1;
    const auto& items = FCollection->FItems;
    // A linear search, as items do not keep their position.
    const auto place = std::ranges::find(items, this, &std::unique_ptr<TCollectionItem>::get);
    return static_cast<int>(place - items.begin());
}

void TCollectionItem::SetIndex(int index)
{
    const int from = Index();
    if (from < 0 || from == index)
        return;
    // Checked before anything moves, so a bad index throws and leaves the order alone.
    FCollection->CheckIndex(index);
    auto& items = FCollection->FItems;
    auto self = std::move(items[from]);
    items.erase(items.begin() + from);
    // `index` is the final position, counted without the item itself: moving A of A B C D to 2
    // leaves B C D, and then gives B C A D.
    items.insert(items.begin() + index, std::move(self));
    Changed(true);
}

QString TCollectionItem::GetDisplayName() const
{
    return ClassNameOf(this);
}

void TCollectionItem::Assign(const QObject* source)
{
    // An item class that can be copied overrides this; TCollection::Assign calls it for each new
    // item.
    throw EConvertError(
        QStringLiteral("Cannot assign a %1 to a %2").arg(ClassNameOf(source), ClassNameOf(this)));
}

QWidget* TCollectionItem::Owner() const
{
    return FCollection ? FCollection->GetOwner() : nullptr;
}

void TCollectionItem::Changed(bool allItems)
{
    if (FCollection)
        FCollection->Notify(allItems ? nullptr : this);
}

TCollection::TCollection(QWidget* owner, const QString& propertyName) : QObject(owner)
{
    setObjectName(propertyName);
}

TCollection::~TCollection() = default;

QWidget* TCollection::GetOwner() const
{
    // The constructor takes only a widget as parent. The cast relies on the collection never being
    // moved to a parent of another kind.
    return static_cast<QWidget*>(parent());
}

TCollectionItem* TCollection::Item(int index) const
{
    CheckIndex(index);
    return FItems[index].get();
}

TCollectionItem* TCollection::Add()
{
    TCollectionItem* item = FItems.emplace_back(CreateItem()).get();
    // Set before Notify, so that Update meets an item that already knows its collection and index.
    item->FCollection = this;
    Notify(nullptr);
    return item;
}

void TCollection::Delete(int index)
{
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
    Notify(nullptr);
}

void TCollection::Clear()
{
    FItems.clear();
    Notify(nullptr);
}

void TCollection::Assign(const TCollection& source)
{
    // Clearing would otherwise destroy the items that are about to be copied.
    if (&source == this)
        return;
    InOneUpdate([&] {
        Clear();
        for (const auto& item : source.FItems)
            Add()->Assign(item.get());
    });
}

void TCollection::BeginUpdate()
{
    // Updates nest: after two calls, only the second EndUpdate brings the count to 0 and lets its
    // notification through.
    ++FUpdateCount;
}

void TCollection::EndUpdate()
{
    --FUpdateCount;
    // Reports all items, since which of them changed meanwhile was not recorded.
    Notify(nullptr);
}

QStringList TCollection::Stored() const
{
    QStringList lines;
    for (const auto& item : FItems)
        lines.append(StoredItem(*item));
    return lines;
}

// One setter may change other properties, so "differs from the default" is not enough to decide what to
// store. Instead a new item is loaded alongside, and whatever it does not have by then is stored.
QString TCollection::StoredItem(const TCollectionItem& item) const
{
    const auto copy = CreateItem();
    copy->FLoading = true;
    QJsonObject object;
    for (const QMetaProperty& property : StoredProperties(item)) {
        const QJsonValue value = ReadAsJson(property, item);
        // Compares with the copy as the earlier writes have left it. If writing A also sets B to
        // 5, a B of 5 is left out, while a B still at its default of 0 is stored. An item that
        // differs in nothing gives `{}`, which keeps its place in the list.
        if (value != ReadAsJson(property, *copy)) {
            object.insert(QLatin1String(property.name()), value);
            WriteFromJson(property, *copy, value);
        }
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void TCollection::SetStored(const QStringList& lines)
{
    QList<QJsonObject> objects;
    // All lines are parsed before the old items are cleared, so a bad line throws while the
    // collection is still unchanged.
    std::ranges::transform(lines, std::back_inserter(objects), ParseItem);

    InOneUpdate([&] {
        Clear();
        for (const QJsonObject& object : std::as_const(objects)) {
            TCollectionItem* item = Add();
            const QScopedValueRollback loading(item->FLoading, true);
            // Follows the declaration order and not that of the JSON keys, to repeat the writes as
            // StoredItem made them. A property without a key is not written.
            for (const QMetaProperty& property : StoredProperties(*item)) {
                if (const QJsonValue value = object[QLatin1String(property.name())]; !value.isUndefined())
                    WriteFromJson(property, *item, value);
            }
        }
    });
}

void TCollection::CheckIndex(int index) const
{
    // Valid are 0 to Count() - 1, so an empty collection refuses every index.
    if (index < 0 || index >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void TCollection::Notify(TCollectionItem* item)
{
    // A null `item` stands for the whole list.
    if (FUpdateCount == 0)
        Update(item);
}

} // namespace Kivaro::Platform

#include "moc_TCollection.cpp"
