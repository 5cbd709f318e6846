// What Qt's own tools meet in every component: properties through QVariant, signals through connect.
#include <kivaro/platform/forms/Palette.h>
#include <kivaro/platform/forms/TCollection.h>
#include <support/RecordedServices.h>

#include <QDirIterator>
#include <QMetaMethod>
#include <QPluginLoader>
#include <QRegularExpression>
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

bool IsOwn(const QMetaObject* type)
{
    return QByteArray(type->className()).startsWith("Kivaro::");
}

bool IsOwn(const QMetaProperty& property)
{
    return IsOwn(property.enclosingMetaObject());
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

/// The signals of the library's classes through whose reference argument a handler answers, by name with
/// the type of that argument: "OnModifyEx" with "bool&".
QMultiMap<QByteArray, QByteArray> AnsweredSignalsOf(const QMetaObject& type)
{
    QMultiMap<QByteArray, QByteArray> answered;
    for (int i = 0; i < type.methodCount(); ++i) {
        const QMetaMethod method = type.method(i);
        if (method.methodType() != QMetaMethod::Signal || !IsOwn(method.enclosingMetaObject()))
            continue;
        // The meta-object keeps a const reference as the type itself, so `&` is left only where the handler
        // may write.
        for (const QByteArray& parameter : method.parameterTypes()) {
            if (parameter.endsWith('&'))
                answered.insert(method.name(), parameter);
        }
    }
    return answered;
}

struct Declaration {
    QString Place;
    /// Without blanks, up to its semicolon.
    QString Text;
    QString Comment;
};

/// The declarations `void name(` in the library's headers, each with the comment above it, or above the
/// macro that holds it.
QList<Declaration> DeclarationsOf(const QByteArray& name)
{
    const QRegularExpression start(QString("\\bvoid %1\\(").arg(name));
    QList<Declaration> found;
    QDirIterator headers(SOURCE_DIRECTORY, {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        QFile file(headers.next());
        if (!file.open(QFile::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].contains(start))
                continue;
            QString text;
            for (int j = i; j < lines.size() && !text.contains(';'); ++j)
                text += lines[j];
            int above = i - 1;
            if (lines[i].trimmed().endsWith('\\')) {
                while (above >= 0 && !lines[above].startsWith("#define"))
                    --above;
                --above;
            }
            QString comment;
            for (; above >= 0 && lines[above].trimmed().startsWith("///"); --above)
                comment.prepend(lines[above].trimmed().mid(3) + ' ');
            found.append(
                {QString("%1:%2").arg(QDir(SOURCE_DIRECTORY).relativeFilePath(file.fileName())).arg(i + 1),
                 text.remove(' '), comment.simplified()});
        }
    }
    return found;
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

    /// Qt accepts a queued connection to such a signal, and then never runs its slot.
    void eachSignalWithAnAnswerSaysToConnectItDirectly()
    {
        QMultiMap<QByteArray, QByteArray> answered;
        for (const PaletteEntry& entry : RegisteredComponents())
            answered.unite(AnsweredSignalsOf(*entry.Class));
        QVERIFY(answered.contains("OnModifyEx", "bool&"));
        QVERIFY(answered.contains("OnKeyDown", "int&"));

        const QRegularExpression advice("[Cc]onnect (it|them) directly");
        QStringList faults;
        for (const auto& [name, type] : answered.asKeyValueRange()) {
            QList<Declaration> declarations = DeclarationsOf(name);
            declarations.removeIf([&](const Declaration& d) { return !d.Text.contains(type); });
            if (declarations.isEmpty())
                faults.append(QString("%1(%2) is declared nowhere").arg(name, type));
            for (const Declaration& declaration : declarations) {
                if (!declaration.Comment.contains(advice))
                    faults.append(QString("%1: %2").arg(declaration.Place, name));
            }
        }
        faults.removeDuplicates();
        QCOMPARE(faults.join('\n'), "");
    }
};

QTEST_MAIN(MetaObjectTest)
#include "MetaObjectTest.moc"
