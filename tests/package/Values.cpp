/*
 * Reads the properties of a form's named child widgets into a map of readable text, and lists
 * where two such maps differ. Both public walks run the same template and differ only in the
 * filter they pass; TextOf turns each value into text. Because a widget's name starts its keys,
 * names need to be unique within a form: a later insert replaces an earlier one.
 */
#include "Values.h"

#include <kivaro/platform/canvas/TPicture.h>

#include <QCryptographicHash>
#include <QDebug>

namespace {

// The enclosing class is the one that declares the property, so on a library widget what QWidget
// declares is left out, while properties inherited from a library base are kept.
bool IsOwn(const QMetaProperty& property)
{
    return QByteArray(property.enclosingMetaObject()->className()).startsWith("Kivaro::");
}

/// A picture by its size and a digest of its pixels.
QString TextOf(const QImage& image)
{
    // One fixed format, with four bytes to a pixel and no padding, makes the digest depend on the
    // pixels alone and not on how the image stored them.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArrayView bytes(pixels.constBits(), pixels.sizeInBytes());
    return QString("%1x%2 %3")
        .arg(image.width())
        .arg(image.height())
        .arg(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

template <class Include>
Values ValuesOf(const QWidget& form, Include include)
{
    Values values;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        const QMetaObject& type = *widget->metaObject();
        for (int i = 0; i < type.propertyCount(); ++i) {
            if (const QMetaProperty property = type.property(i); IsOwn(property) && include(property))
                values.insert(widget->objectName() + '.' + property.name(), TextOf(property, *widget));
        }
    }
    return values;
}

} // namespace

QList<QMetaProperty> OwnProperties(const QMetaObject& type)
{
    QList<QMetaProperty> properties;
    for (int i = 0; i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (IsOwn(property) && property.isStored() && property.isWritable())
            properties.append(property);
    }
    return properties;
}

QString TextOf(const QMetaProperty& property, const QObject& object)
{
    const QVariant value = property.read(&object);
    if (property.isEnumType())
        return QString::number(value.toInt());
    // QVariant::toString gives an empty text for pixmaps, brushes and lists of several strings,
    // which would hide differences, so these have branches of their own.
    QString text;
    if (value.canConvert<Kivaro::Platform::TPicture>())
        text = TextOf(value.value<Kivaro::Platform::TPicture>().Bitmap());
    else if (value.typeId() == QMetaType::QPixmap)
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
    return ValuesOf(
        form, [](const QMetaProperty& property) { return property.isStored() && property.isWritable(); });
}

Values SeenOf(const QWidget& form)
{
    // Qt Designer takes the focus from the widgets that it edits, and a tab stop follows the focus policy.
    return ValuesOf(form,
                    [](const QMetaProperty& property) { return property.name() != QByteArray("TabStop"); });
}

QString Differences(const Values& actual, const Values& expected)
{
    // Surplus values are only counted. When the sizes are equal, a surplus name implies a missing
    // one, which gets its own line below.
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
