#include <kivaro/platform/forms/Component.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/forms/Form.h>

#include <QEvent>
#include <QScopedValueRollback>

#include <utility>

namespace Kivaro::Platform {

Component::~Component() = default;

bool Component::Loading() const
{
    if (!FWriting || FLoaded)
        return false;
    const QWidget* parent = FWidget->parentWidget();
    return FMadeByLoader || !parent || !parent->isVisible();
}

void Component::ExpectStoredValues(QWidget* widget)
{
    if (auto* component = dynamic_cast<Component*>(widget))
        component->FMadeByLoader = true;
}

bool Component::Designing() const
{
    return IsDesigning(FWidget);
}

bool Component::Dispatch(QEvent* event)
{
    return DefaultHandler(event);
}

bool Component::HandleEvent(QEvent* event)
{
    // Qt posts a polish request to each new widget, so that one marks the next turn of the event loop.
    const bool formIsComplete = event->type() == QEvent::Show || event->type() == QEvent::PolishRequest;
    if (formIsComplete && !FLoaded && !FWriting) {
        FLoaded = true;
        Guarded([this] { Loaded(); });
    }

    bool handled = true;
    Guarded([&] { handled = Dispatch(event); });
    return handled;
}

// A generated qt_metacall asks its base class before it does its own work, so a base class sees each
// write begin but not end. To enclose the write, start it again from the top and let that one through.
bool Component::InterceptWrite(int property, void** arguments)
{
    if (std::exchange(FPassingWriteOn, false))
        return false;

    const QScopedValueRollback writing(FWriting, true);
    FPassingWriteOn = true;
    Guarded([&] { FWidget->qt_metacall(QMetaObject::WriteProperty, property, arguments); });
    return true;
}

} // namespace Kivaro::Platform
