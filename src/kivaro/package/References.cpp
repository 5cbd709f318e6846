#include <kivaro/package/References.h>

#include <kivaro/package/Catalog.h>
#include <kivaro/package/Properties.h>
#include <kivaro/platform/forms/Form.h>

#include <QAction>
#include <QCompleter>
#include <QDesignerFormWindowInterface>
#include <QLineEdit>
#include <QMenu>

namespace Kivaro::Package {

namespace {

/// What a form in the designer can hold. Datasets and queries are made by the program.
QString DesignableKind(const QMetaObject& kind)
{
    if (kind.inherits(&QMenu::staticMetaObject))
        return QStringLiteral("menu");
    if (kind.inherits(&QWidget::staticMetaObject))
        return QStringLiteral("control");
    if (kind.inherits(&QAction::staticMetaObject))
        return QStringLiteral("action");
    return {};
}

bool IsOfDesigner(const QString& name)
{
    return name.isEmpty() || name.startsWith(u"qt_") || name.startsWith(u"__qt");
}

} // namespace

QStringList Candidates(const QDesignerFormWindowInterface& form, const QMetaObject& kind)
{
    QStringList names;
    const QWidget* container = form.mainContainer();
    if (!container)
        return names;
    for (const QObject* object : container->findChildren<QObject*>()) {
        const auto* widget = qobject_cast<const QWidget*>(object);
        // The designer puts widgets of its own on a form, such as those that hold a layout.
        if (kind.cast(object) && !IsOfDesigner(object->objectName()) &&
            (!widget || form.isManaged(const_cast<QWidget*>(widget))))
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
    return QObject::tr("%1: the form has no %2 named \"%3\".").arg(NameOf(property), what, name);
}

} // namespace Kivaro::Package
