// What Qt's own tools meet in every component: properties through QVariant, signals through connect.
#include <kivaro/platform/forms/Palette.h>
#include <kivaro/platform/forms/TCollection.h>
#include <support/RecordedServices.h>

#include <QPluginLoader>
#include <QTest>

using namespace Kivaro::Platform;

namespace {

void LoadPalette()
{
    if (RegisteredComponents().isEmpty())
        QPluginLoader(PLUGIN_DIRECTORY "/designer/libdclKivaro160").instance();
}

/// An item of each collection of the component, which has properties of its own, and then the component,
/// whose collection property makes new items.
QList<QObject*> PartsOf(QWidget& component)
{
    QList<QObject*> parts;
    for (TCollection* collection : component.findChildren<TCollection*>())
        parts.append(collection->Add());
    parts.append(&component);
    return parts;
}

bool IsOwn(const QMetaProperty& property)
{
    return QByteArray(property.enclosingMetaObject()->className()).startsWith("Kivaro::");
}

/// The type of Qt's own that a value of this property turns into, such as `double` for an amount, or an
/// invalid type when there is none. Item views, QDataWidgetMapper and Qt SQL know only those types.
QMetaType PlainTypeOf(const QMetaProperty& property)
{
    const QMetaType type = property.metaType();
    if (property.isEnumType())
        return QMetaType::fromType<int>();
    if (type.id() < QMetaType::User)
        return type;
    for (const QMetaType plain :
         {QMetaType::fromType<double>(), QMetaType::fromType<QString>(), QMetaType::fromType<QImage>()}) {
        if (QMetaType::canConvert(type, plain) && QMetaType::canConvert(plain, type))
            return plain;
    }
    return {};
}

/// What goes wrong when each property of `part` is read, turned into its type of Qt's own, and written back.
QStringList FaultsOfProperties(QObject& part)
{
    QStringList faults;
    const QMetaObject& type = *part.metaObject();
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (!IsOwn(property))
            continue;
        const QString name = QString("%1.%2").arg(type.className(), property.name());
        const QMetaType plain = PlainTypeOf(property);
        QVariant value = property.read(&part);
        if (!plain.isValid())
            faults.append(QString("%1 is a %2").arg(name, property.typeName()));
        else if (!value.isValid() || !value.convert(plain))
            faults.append(QString("%1 reads as nothing").arg(name));
        else if (property.isWritable() && !property.write(&part, value))
            faults.append(QString("%1 refuses its own value as a %2").arg(name, plain.name()));
    }
    return faults;
}

} // namespace

class MetaObjectTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { LoadPalette(); }

    void everyPropertyTravelsAsATypeOfQt_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < RegisteredComponents().size(); ++i)
            QTest::newRow(RegisteredComponents()[i].Class->className()) << i;
    }

    void everyPropertyTravelsAsATypeOfQt()
    {
        QFETCH(int, index);
        const RecordedServices services;
        const std::unique_ptr<QWidget> component(RegisteredComponents()[index].Create(nullptr));
        QStringList faults;
        for (QObject* part : PartsOf(*component))
            faults += FaultsOfProperties(*part);
        QCOMPARE(faults.join('\n'), "");
    }
};

QTEST_MAIN(MetaObjectTest)
#include "MetaObjectTest.moc"
