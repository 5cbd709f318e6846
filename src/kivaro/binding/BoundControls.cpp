/*
 * Maps upper-cased field names to the controls of a form that name them. The constructor fills the
 * map once, and the lookups only read it, so a pointer from Named holds as long as the object
 * does. Controls are kept as QPointer, so one that is destroyed later reads as null and is
 * skipped.
 */
#include <kivaro/binding/BoundControls.h>

#include <kivaro/input/TCEdit.h>
#include <kivaro/platform/forms/Form.h>

#include <algorithm>

namespace Kivaro::Binding {

namespace {

// Counting starts at 1, so 0 is never handed out.
quint64 NextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

QString NamedField(const QWidget* control, bool useHint)
{
    const auto* edit = qobject_cast<const TCEdit*>(control);
    // Without need, the tool tip is not read: on a large form, each control's data is out of the cache.
    if (edit && !useHint)
        return edit->FieldName();
    const QString hint = control->toolTip();
    return edit && hint.isEmpty() ? edit->FieldName() : hint;
}

} // namespace

BoundControls::BoundControls(const QWidget* form, bool useHint) : FSerial(NextSerial())
{
    const QList<QWidget*> components = Platform::ComponentsOf(form);
    FControls.reserve(components.size());
    for (QWidget* control : components) {
        if (const QString name = NamedField(control, useHint); !name.isEmpty())
            FControls[name.toUpper()].append(control);
    }
}

QWidget* BoundControls::FindBoundControl(const QString& fieldName) const
{
    const auto controls = FControls.constFind(fieldName.toUpper());
    if (controls == FControls.cend())
        return nullptr;
    // The first control may have been destroyed since the form was read, so the search goes on to
    // the next one still there.
    const auto alive =
        std::ranges::find_if(*controls, [](const QPointer<QWidget>& control) { return !control.isNull(); });
    return alive == controls->cend() ? nullptr : alive->data();
}

const BoundControls::Controls* BoundControls::Named(const QString& fieldName) const
{
    const auto controls = FControls.constFind(fieldName);
    return controls == FControls.cend() ? nullptr : &*controls;
}

QList<QWidget*> BoundControls::Group(const Controls* controls)
{
    QList<QWidget*> group;
    if (!controls)
        return group;
    group.reserve(controls->size());
    for (const QPointer<QWidget>& control : *controls) {
        if (control)
            group.append(control);
    }
    // The sort is stable: controls with equal numbers stay in form order. One without the property
    // counts as 0 and so goes before 1.
    if (group.size() > 1)
        std::ranges::stable_sort(group, {},
                                 [](QWidget* control) { return control->property("HelpContext").toInt(); });
    return group;
}

} // namespace Kivaro::Binding
