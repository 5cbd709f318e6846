#include <kivaro/platform/forms/Form.h>

namespace Kivaro::Platform {

namespace {

bool IsEditedForm(const QWidget* widget)
{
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
    return widget && IsEditedForm(OwnerOf(widget));
}

QList<QWidget*> ComponentsOf(const QWidget* form)
{
    QList<QWidget*> components;
    if (form)
        CollectComponents(form, components);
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
    for (const QWidget* scope = from; scope; scope = IsForm(scope) ? nullptr : scope->parentWidget()) {
        if (scope->objectName() == name && type.cast(scope))
            return const_cast<QWidget*>(scope);
        for (QObject* object : scope->findChildren<QObject*>(name)) {
            if (type.cast(object))
                return object;
        }
    }
    return nullptr;
}

} // namespace Kivaro::Platform
