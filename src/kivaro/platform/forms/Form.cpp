/*
 * Finds the form around a widget by climbing its parents, and the widgets or named objects in it
 * by descending through children. A form is a window or a widget directly under a form window of
 * Qt Designer, and this one test decides where the climbs of OwnerOf and FindNearest stop.
 */
#include <kivaro/platform/forms/Form.h>

#include <algorithm>

namespace Kivaro::Platform {

namespace {

bool IsEditedForm(const QWidget* widget)
{
    // A widget without a parent is a window, so the first test also keeps the parent from being
    // null here.
    return !widget->isWindow() && widget->parentWidget()->inherits("QDesignerFormWindowInterface");
}

bool IsForm(const QWidget* widget)
{
    return widget->isWindow() || IsEditedForm(widget);
}

void CollectComponents(const QWidget* container, QList<QWidget*>& components)
{
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A window among the children is skipped together with everything below it.
        if (widget && !widget->isWindow()) {
            components.append(widget);
            CollectComponents(widget, components);
        }
    }
}

} // namespace

QWidget* OwnerOf(const QWidget* widget)
{
    while (widget && !IsForm(widget))
        widget = widget->parentWidget();
    return const_cast<QWidget*>(widget);
}

bool IsDesigning(const QWidget* widget)
{
    // The climb ends at a window at the latest, so there is an owner to test.
    return widget && IsEditedForm(OwnerOf(widget));
}

QList<QWidget*> ComponentsOf(const QWidget* form)
{
    QList<QWidget*> components;
    if (form) {
        // Mostly the controls stand on the form itself, and a list of thousands that grows moves often.
        components.reserve(form->children().size());
        CollectComponents(form, components);
    }
    return components;
}

QObject* FindComponent(const QObject* form, const QString& name)
{
    if (!form || name.isEmpty())
        return nullptr;
    if (auto* exact = form->findChild<QObject*>(name))
        return exact;
    for (QObject* object : form->findChildren<QObject*>()) {
        if (object->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return object;
    }
    return nullptr;
}

QObject* FindNearest(const QWidget* from, const QString& name, const QMetaObject& type)
{
    if (name.isEmpty())
        return nullptr;
    // As FindComponent does, the exact name first, and then one that differs in case.
    for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
        const auto matches = [&](const QObject* object) {
            return object->objectName().compare(name, sensitivity) == 0 && type.cast(object);
        };
        // Widens the search parent by parent and stops after the form. The exact pass climbs all
        // the way first, so an exact name far up wins over a nearer one that differs in case.
        for (const QWidget* scope = from; scope; scope = IsForm(scope) ? nullptr : scope->parentWidget()) {
            if (matches(scope))
                return const_cast<QWidget*>(scope);
            const QList<QObject*> objects = scope->findChildren<QObject*>();
            if (const auto found = std::ranges::find_if(objects, matches); found != objects.end())
                return *found;
        }
    }
    return nullptr;
}

} // namespace Kivaro::Platform
