#include <kivaro/package/References.h>

#include <kivaro/package/Catalog.h>
#include <kivaro/package/Properties.h>
#include <kivaro/platform/controls/WinControl.h>
#include <kivaro/platform/forms/Form.h>

#include <QAction>
#include <QCompleter>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>
#include <QLineEdit>
#include <QMenu>

namespace Kivaro::Package {

namespace {

/// What a form in the designer can hold. Datasets and queries are made by the program.
QString DesignableKind(const QMetaObject& kind)
{
    if (kind.inherits(&QMenu::staticMetaObject))
        return QStringLiteral("ﾒﾆｭｰ");
    if (kind.inherits(&QWidget::staticMetaObject))
        return QStringLiteral("ｺﾝﾄﾛｰﾙ");
    if (kind.inherits(&QAction::staticMetaObject))
        return QStringLiteral("ｱｸｼｮﾝ");
    return {};
}

bool IsOfDesigner(const QString& name)
{
    return name.isEmpty() || name.startsWith(u"qt_") || name.startsWith(u"__qt");
}

/// A focus move passes over a control that cannot hold the focus, so naming one would lead nowhere.
bool IsFocusMove(const QMetaProperty& reference)
{
    static const QStringList directions{"mvDown", "mvLeft", "mvRight", "mvUp"};
    return directions.contains(NameOf(reference));
}

/// Whether `widget` will be able to hold the focus when the form runs. While it is designed, the designer
/// keeps the focus away from it and holds its focus policy in the property sheet, as a value of a type of its
/// own whose first member is the number of the enumeration.
bool TakesFocusWhenRun(const QDesignerFormWindowInterface& form, QWidget& widget)
{
    const auto* sheet =
        qt_extension<QDesignerPropertySheetExtension*>(form.core()->extensionManager(), &widget);
    const int index = sheet ? sheet->indexOf(QStringLiteral("focusPolicy")) : -1;
    const QVariant policy = index >= 0 ? sheet->property(index) : QVariant();
    if (policy.canConvert<int>())
        return policy.toInt() != Qt::NoFocus;
    if (policy.metaType().name() == QByteArrayView("qdesigner_internal::PropertySheetEnumValue"))
        return *static_cast<const int*>(policy.constData()) != Qt::NoFocus;
    return Platform::TakesFocus(widget);
}

} // namespace

QStringList Candidates(const QDesignerFormWindowInterface& form, const QMetaProperty& reference)
{
    QStringList names;
    const QMetaObject* kind = ReferredKind(reference);
    const QWidget* container = form.mainContainer();
    if (!kind || !container)
        return names;
    const bool needsFocus = IsFocusMove(reference);
    for (QObject* object : container->findChildren<QObject*>()) {
        auto* widget = qobject_cast<QWidget*>(object);
        // The designer puts widgets of its own on a form, such as those that hold a layout.
        const bool ofForm = !widget || form.isManaged(widget);
        if (kind->cast(object) && !IsOfDesigner(object->objectName()) && ofForm &&
            (!needsFocus || (widget && TakesFocusWhenRun(form, *widget))))
            names.append(object->objectName());
    }
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

void OfferCandidates(QLineEdit& field, const QStringList& names)
{
    auto* completer = new QCompleter(names, &field);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    field.setCompleter(completer);
    // The list opens at once, so that the user sees what there is to choose.
    QMetaObject::invokeMethod(
        completer,
        [completer, &field] {
            completer->setCompletionPrefix(field.text());
            completer->complete();
        },
        Qt::QueuedConnection);
}

QString CheckReference(QObject& object, const QWidget& component, const QMetaProperty& property)
{
    const QMetaObject* kind = ReferredKind(property);
    const QString name = kind ? property.read(&object).toString() : QString();
    if (name.isEmpty())
        return {};
    if (const QObject* found = Platform::FindNearest(&component, name, *kind)) {
        if (found->objectName() != name)
            property.write(&object, found->objectName());
        return {};
    }
    const QString what = DesignableKind(*kind);
    if (what.isEmpty())
        return {};
    return QStringLiteral("%1:ﾌｫｰﾑに%2(%3)はありません。").arg(NameOf(property), what, name);
}

} // namespace Kivaro::Package
