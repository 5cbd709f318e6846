/*
 * Describes one palette entry to Qt Designer and QUiLoader and creates its widgets. The XML for a
 * new component is put together from its traits, from the lists that a fresh instance starts with,
 * and from the types of its stored properties. Properties for which IsText holds are left out of
 * the untranslatable marks. Initialising any item passes the designer's core on to the plugin that
 * all items share.
 */
#include <kivaro/package/PaletteItem.h>

#include <kivaro/package/Catalog.h>
#include <kivaro/package/Icons.h>
#include <kivaro/package/Plugin.h>
#include <kivaro/package/Properties.h>
#include <kivaro/platform/forms/Component.h>

namespace Kivaro::Package {

namespace {

// The value goes in as markup, so plain text has to pass through StringXml first. With stdset at
// 0, uic generates a setProperty call instead of a call to a setter.
QString PropertyXml(const QString& name, const QString& value)
{
    return QStringLiteral(R"(<property name="%1" stdset="0">%2</property>)").arg(name, value);
}

QString StringXml(const QString& text)
{
    // Escaping keeps the document well formed: a<b becomes a&lt;b.
    return "<string>" + text.toHtmlEscaped() + "</string>";
}

/// A list cannot be declared untranslatable, as a string can. It can only start out that way.
QString UntranslatedLists(const QWidget& fresh)
{
    QString xml;
    for (const QMetaProperty& property : StoredProperties(*fresh.metaObject())) {
        if (property.typeId() != QMetaType::QStringList || IsText(*fresh.metaObject(), property))
            continue;
        QString lines;
        // The form's list replaces the component's own, so the entries it starts with are written
        // out in full.
        for (const QString& line : property.read(&fresh).toStringList())
            lines += StringXml(line);
        xml += PropertyXml(NameOf(property), R"(<stringlist notr="true">)" + lines + "</stringlist>");
    }
    return xml;
}

QString StartingValues(const Platform::PaletteEntry& entry)
{
    const Traits traits = TraitsOf(*entry.Class);
    QString xml = QStringLiteral(R"(<property name="geometry"><rect><x>0</x><y>0</y>)"
                                 "<width>%1</width><height>%2</height></rect></property>")
                      .arg(traits.Size.width())
                      .arg(traits.Size.height());
    if (!traits.Caption.isEmpty())
        xml += PropertyXml("Caption", StringXml(traits.Caption));
    // A throwaway instance without a parent, made only to read its lists; the unique_ptr deletes
    // it on return.
    const std::unique_ptr<QWidget> fresh(entry.Create(nullptr));
    return xml + UntranslatedLists(*fresh);
}

QString StringSpecifications(const QMetaObject& type)
{
    QString xml;
    for (const QMetaProperty& property : StoredProperties(type)) {
        if (property.typeId() == QMetaType::QString && !IsText(type, property))
            xml += QStringLiteral(R"(<stringpropertyspecification name="%1" notr="true" type="singleline"/>)")
                       .arg(NameOf(property));
    }
    return xml;
}

} // namespace

// The plugin is the parent and deletes its items, so the reference to it stays valid for their
// lifetime.
PaletteItem::PaletteItem(Platform::PaletteEntry entry, Plugin& plugin)
    : QObject(&plugin), FEntry(std::move(entry)), FPlugin(plugin)
{
}

QIcon PaletteItem::icon() const
{
    return IconOf(ShortNameOf(*FEntry.Class));
}

QWidget* PaletteItem::createWidget(QWidget* parent)
{
    // Whoever asks, the designer or QUiLoader, goes on to give the component the values of a stored form.
    QWidget* component = FEntry.Create(parent);
    Platform::Component::ExpectStoredValues(component);
    return component;
}

QString PaletteItem::domXml() const
{
    const QMetaObject& type = *FEntry.Class;
    // The class name in the widget and in the custom widget entry has to be the same, or the
    // specifications would not apply to it. All arguments go into one arg call, which replaces the
    // markers in a single pass, so a caption that contains %2 comes through unchanged.
    return QStringLiteral(R"(<ui language="c++" displayname="%2"><widget class="%1" name="%3">%4</widget>)"
                          "<customwidgets><customwidget><class>%1</class>"
                          "<propertyspecifications>%5</propertyspecifications>"
                          "</customwidget></customwidgets></ui>")
        .arg(name(), ShortNameOf(type), TraitsOf(type).ObjectName, StartingValues(FEntry),
             StringSpecifications(type));
}

void PaletteItem::initialize(QDesignerFormEditorInterface* core)
{
    // Each item may make this call; Extend does its work for the first and returns early for the
    // others.
    FPlugin.Extend(core);
    FInitialized = true;
}

} // namespace Kivaro::Package
