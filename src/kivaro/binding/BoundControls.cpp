#include <kivaro/binding/BoundControls.h>

#include <kivaro/input/TCEdit.h>
#include <kivaro/platform/forms/Form.h>

#include <algorithm>

namespace Kivaro::Binding {

namespace {

QString NamedField(const QWidget* control, bool useHint)
{
    const QString hint = control->toolTip();
    const auto* edit = qobject_cast<const TCEdit*>(control);
    return edit && (!useHint || hint.isEmpty()) ? edit->FieldName() : hint;
}

} // namespace

BoundControls::BoundControls(const QWidget* form, bool useHint)
{
    for (QWidget* control : Platform::ComponentsOf(form)) {
        if (const QString name = NamedField(control, useHint); !name.isEmpty())
            FControls[name.toUpper()].append(control);
    }
}

QWidget* BoundControls::FindBoundControl(const QString& fieldName) const
{
    return InFormOrder(fieldName.toUpper()).value(0);
}

QList<QWidget*> BoundControls::Group(const QString& fieldName) const
{
    QList<QWidget*> group = InFormOrder(fieldName);
    std::ranges::stable_sort(group, {},
                             [](QWidget* control) { return control->property("HelpContext").toInt(); });
    return group;
}

QList<QWidget*> BoundControls::InFormOrder(const QString& key) const
{
    QList<QWidget*> controls;
    for (const QPointer<QWidget>& control : FControls.value(key)) {
        if (control)
            controls.append(control);
    }
    return controls;
}

} // namespace Kivaro::Binding
