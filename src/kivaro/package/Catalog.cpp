/*
 * Answers the designer's questions about components from fixed tables, which are keyed by a class
 * name without namespaces or by a property name. The lookups match names exactly, and a name that
 * is not listed gets a neutral answer: default traits, no reference, nothing replaced. The tables
 * are built on first use and then only read.
 */
#include <kivaro/package/Catalog.h>

#include <kivaro/package/Properties.h>

#include <kivaro/platform/sql/TSqlQuery.h>

#include <QAction>
#include <QHash>
#include <QMenu>

namespace Kivaro::Package {

// Splits at single colons and takes the last part, so "A::B" gives "B" and a name without a colon
// comes back whole.
QString ShortNameOf(const QMetaObject& type)
{
    return QString::fromLatin1(type.className()).section(u':', -1);
}

Traits TraitsOf(const QMetaObject& type)
{
    static const QHash<QString, Traits> traits{
        {"TSEdit", {"edit", {121, 24}}},
        {"TSComboBox", {"comboBox", {145, 24}}},
        {"TSDBGrid", {"grid", {320, 120}}},
        {"TDBFrontEnd", {"frontEnd", {28, 28}}},
        {"TCQRImage", {"qrImage", {105, 105}}},
        {"TCBarImage", {"barImage", {200, 80}}},
        {"TKvAVLabel", {"avLabel", {100, 24}, "AVLabel"}},
        {"TKvPLabel", {"pLabel", {100, 24}, "PLabel"}},
        {"TKvVLabel", {"vLabel", {65, 65}, "VLabel"}},
        {"TTexturePanel", {"texturePanel", {185, 80}}},
        {"TTextureLabel", {"textureLabel", {100, 24}, "TextureLabel"}},
        {"TKvShape", {"shape", {65, 65}}},
        {"TSBtn", {"button", {90, 30}, "Button"}},
        {"TDirectoryView", {"directoryView", {180, 160}}},
        {"TPanel", {"panel", {185, 41}}},
        {"TRadioGroup", {"radioGroup", {185, 105}}},
        {"TCheckListBox", {"checkListBox", {121, 97}}},
    };
    // A class derived from a listed one is not recognised by its base; it gets these defaults
    // unless it has its own entry.
    return traits.value(ShortNameOf(type), {"component", {100, 30}});
}

bool IsText(const QMetaObject& type, const QMetaProperty& property)
{
    // The binding's items are a collection. Elsewhere they are captions.
    if (NameOf(property) == u"Items")
        return ShortNameOf(type) != u"TDBFrontEnd";
    // What an image encodes is data: a translation would draw another code.
    if (NameOf(property) == u"Caption")
        return ShortNameOf(type) != u"TCQRImage" && ShortNameOf(type) != u"TCBarImage";
    static const QStringList texts{"Caption", "GStrings", "Guide", "GuideBottom", "GuideTop"};
    return texts.contains(NameOf(property));
}

// Both the name and the type must fit: a property called "Control" that is not a string gives
// null, just as an unlisted name does.
const QMetaObject* ReferredKind(const QMetaProperty& property)
{
    static const QHash<QString, const QMetaObject*> kinds{
        {"Action", &QAction::staticMetaObject},
        {"Control", &QWidget::staticMetaObject},
        {"DataSet", &Platform::TDataSet::staticMetaObject},
        {"FocusControl", &QWidget::staticMetaObject},
        {"mvDown", &QWidget::staticMetaObject},
        {"mvLeft", &QWidget::staticMetaObject},
        {"mvRight", &QWidget::staticMetaObject},
        {"mvUp", &QWidget::staticMetaObject},
        {"PopupMenu", &QMenu::staticMetaObject},
        {"Query", &Platform::TADOQuery::staticMetaObject},
        {"QueryBDE", &Platform::TQuery::staticMetaObject},
    };
    return property.typeId() == QMetaType::QString ? kinds.value(NameOf(property)) : nullptr;
}

bool IsReference(const QMetaProperty& property)
{
    return ReferredKind(property) != nullptr;
}

// Property names are case-sensitive, so "maxLength" gives way only where the type has, or
// inherits, a "MaxLength" of its own. A Qt property without a listed successor is never replaced.
bool Replaces(const QMetaObject& type, const QString& qtProperty)
{
    static const QHash<QString, QByteArray> successors{
        {"alignment", "Alignment"},      {"iconSize", "ImageSize"},
        {"editable", "Style"},           {"editTriggers", "ReadOnly"},
        {"frame", "BorderStyle"},        {"selectionBehavior", "RowSelect"},
        {"maxLength", "MaxLength"},      {"maxVisibleItems", "DropDownCount"},
        {"placeholderText", "TextHint"},
    };
    return successors.contains(qtProperty) && type.indexOfProperty(successors[qtProperty]) >= 0;
}

} // namespace Kivaro::Package
