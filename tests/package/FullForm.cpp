#include "FullForm.h"

#include "Designer.h"
#include "Values.h"

#include <kivaro/barcode/CBarCode.h>
#include <kivaro/platform/forms/Palette.h>
#include <kivaro/platform/forms/TCollection.h>
#include <kivaro/shared/KvTypeDef.h>

#include <QDateTime>

using Kivaro::Platform::TCollection;

namespace {

int OtherMember(const QMetaEnum& type, int now, int variant)
{
    QList<int> members;
    for (int i = 0; i < type.keyCount(); ++i) {
        if (type.value(i) != (type.isFlag() ? 0 : now))
            members.append(type.value(i));
    }
    if (type.isFlag())
        return variant == 0 ? 0 : variant == 1 ? members[1] : members[0] | members[2 % members.size()];
    return members[variant % members.size()];
}

/// Values for the properties that take only certain ones.
QVariant ChosenValue(const QByteArray& name, int variant)
{
    const QMap<QByteArray, QVariant> values{
        {"Angle", 90 * (variant + 1)},
        {"ExclusiveField", "B"},
        {"ItemIndex", 1},
        {"Key", "A;B"},
        {"MaxValue", 98765},
        {"MinValue", -12},
        {"QueryBDE", variant == 0 ? "" : "query"},
    };
    return values.value(name);
}

QVariant OtherValue(const QMetaProperty& property, const QObject& object, int variant, int item = 0)
{
    const QByteArray name = property.name();
    const QVariant now = property.read(&object);
    // Not zero-fill, whose signs are dropped in loading.
    if (property.metaType() == QMetaType::fromType<Kivaro::TNumericType>())
        return QList<int>{Kivaro::ntInteger, Kivaro::ntExtend, Kivaro::ntCurrency}[variant];
    if (property.isEnumType())
        return OtherMember(property.enumerator(), now.toInt(), variant);
    if (QVariant chosen = ChosenValue(name, variant); chosen.convert(property.metaType()))
        return chosen;

    switch (property.typeId()) {
    case QMetaType::Bool:
        // Some switches undo what another property has set, so one variant leaves every second alone.
        return variant == 0 || property.propertyIndex() % 2 == variant - 1 ? !now.toBool() : now.toBool();
    case QMetaType::Int:
        return now.toInt() + 1 + variant;
    case QMetaType::UInt:
        return now.toUInt() + 1 + variant;
    case QMetaType::LongLong:
        return now.toLongLong() + 5'000'000'001;
    case QMetaType::Double:
        return now.toDouble() + 1234.0625;
    case QMetaType::QChar:
        return QChar(u'B' + variant);
    case QMetaType::QString:
        if (name.startsWith("mv") || name.endsWith("Control"))
            return "comboBox";
        return name == "FieldName" ? QString(QChar(u'A' + item)) : "<値 & \"" + QString(name) + "\">";
    case QMetaType::QStringList:
        return QStringList{"A", "B"};
    case QMetaType::QColor:
        return QColor(property.propertyIndex(), 100 + variant, 200);
    case QMetaType::QBrush:
        return QBrush(Qt::red, Qt::CrossPattern);
    case QMetaType::QFont: {
        QFont font("IPAGothic", 20);
        font.setItalic(true);
        return font;
    }
    case QMetaType::QDate:
        return QDate(2001, 2, 3);
    case QMetaType::QDateTime:
        return QDateTime({2001, 2, 3}, {4, 5, 6});
    default:
        qFatal("A form cannot store %s, which is a %s", property.name(), property.typeName());
    }
}

/// Four items with new values for everything, in their stored form. The collection is left as it was.
QStringList OtherItems(TCollection& collection, int variant)
{
    const QStringList before = collection.Stored();
    collection.Clear();
    for (int i = 0; i < 4; ++i) {
        QObject* item = collection.Add();
        for (const QMetaProperty& property : OwnProperties(*item->metaObject())) {
            // The width of such a column follows the grid's once that is shown, whatever was stored.
            if (property.name() != QByteArray("AutoSize"))
                property.write(item, OtherValue(property, *item, (variant + i) % 3, i));
        }
    }
    QStringList items = collection.Stored();
    collection.SetStored(before);
    return items;
}

/// A picture is stored as its path, which only a stored form can give.
QString Pictures(const QMetaObject& type)
{
    QString xml;
    for (const QMetaProperty& property : OwnProperties(type)) {
        if (property.typeId() == QMetaType::QPixmap)
            xml += QString(R"(<property name="%1" stdset="0"><pixmap>%2</pixmap></property>)")
                       .arg(property.name(), ":/qt-project.org/styles/commonstyle/images/up-16.png");
    }
    return xml;
}

void EditEverything(Designer& designer, QWidget* widget, int variant)
{
    // Lists and types decide what the other properties may be, so they go first.
    QList<QMetaProperty> properties = OwnProperties(*widget->metaObject());
    std::stable_partition(properties.begin(), properties.end(), [](const QMetaProperty& property) {
        return QByteArray(property.name()).endsWith("Items") || property.name() == QByteArray("NumericType");
    });
    QList<std::pair<QString, QVariant>> edits;
    for (const QMetaProperty& property : std::as_const(properties)) {
        if (auto* collection = widget->findChild<TCollection*>(property.name()))
            edits.emplaceBack(property.name(), OtherItems(*collection, variant));
        else if (property.typeId() != QMetaType::QPixmap)
            edits.emplaceBack(property.name(), OtherValue(property, *widget, variant));
    }
    for (const auto& [name, value] : std::as_const(edits))
        designer.Set(widget, name, value);
}

} // namespace

void DesignFullForm(Designer& designer, FullFormVariant variant)
{
    QList<QWidget*> widgets;
    for (const auto& entry : Kivaro::Platform::RegisteredComponents())
        widgets.append(designer.Drop(entry.Class->className(), nullptr, Pictures(*entry.Class)));
    for (QWidget* widget : std::as_const(widgets))
        EditEverything(designer, widget, variant);
}

void DesignImageForm(Designer& designer)
{
    // Code 128 cannot start "ABC" in its set C, and takes another start: the drawing depends on the caption
    // and the start alike, whichever comes first.
    QWidget* bar = designer.Drop(Kivaro::TCBarImage::staticMetaObject.className());
    designer.Set(bar, "BarType", Kivaro::TCBarImage::btCODE128);
    designer.Type(bar, "Caption", "ABC", Designer::PressReturn);
    designer.Set(bar, "StartChar", QChar(u'c'));
    QWidget* jan = designer.Drop(Kivaro::TCBarImage::staticMetaObject.className());
    designer.Set(jan, "BarType", Kivaro::TCBarImage::btJAN);
    designer.Type(jan, "Caption", "490123456789", Designer::PressReturn);
    QWidget* qr = designer.Drop(Kivaro::TCQRImage::staticMetaObject.className());
    designer.Type(qr, "Caption", "01234567", Designer::PressReturn);
    designer.Set(qr, "CellSize", 3);
}
