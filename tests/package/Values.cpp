#include "Values.h"

#include <QDebug>

QList<QMetaProperty> OwnProperties(const QMetaObject& type)
{
    QList<QMetaProperty> properties;
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (QByteArray(property.enclosingMetaObject()->className()).startsWith("Kivaro::") &&
            property.isStored() && property.isWritable())
            properties.append(property);
    }
    return properties;
}

QString TextOf(const QMetaProperty& property, const QObject& object)
{
    const QVariant value = property.read(&object);
    if (property.isEnumType())
        return QString::number(value.toInt());
    QString text;
    if (value.typeId() == QMetaType::QPixmap)
        QDebug(&text) << value.value<QPixmap>().size();
    else if (value.typeId() == QMetaType::QBrush)
        QDebug(&text) << value.value<QBrush>().color() << value.value<QBrush>().style();
    else if (value.typeId() == QMetaType::QStringList)
        text = value.toStringList().join("; ");
    else
        text = value.toString();
    return text;
}

Values ValuesOf(const QWidget& form)
{
    Values values;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        for (const QMetaProperty& property : OwnProperties(*widget->metaObject()))
            values.insert(widget->objectName() + '.' + property.name(), TextOf(property, *widget));
    }
    return values;
}

QString Differences(const Values& actual, const Values& expected)
{
    QString lines = actual.size() > expected.size() ? "there are more values than expected\n" : "";
    for (const auto& [name, value] : expected.asKeyValueRange()) {
        const QString found = actual.value(name, "missing");
        if (found == value)
            continue;
        // Of a long value, only the surroundings of the first difference.
        const auto from =
            std::max<qsizetype>(std::ranges::mismatch(found, value).in1 - found.begin() - 30, 0);
        lines += QString("%1 is %2, not %3\n").arg(name, found.mid(from, 70), value.mid(from, 70));
    }
    return lines;
}
