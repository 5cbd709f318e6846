#pragma once

#include <kivaro/platform/forms/Component.h>

#include <QMetaMethod>

namespace Kivaro::Platform {

/// Joins a Qt widget class with one of the layer's roles: Component, Control or WinControl.
///
///     class TCustomEdit : public WinControlOn<QLineEdit>
template <class QtWidget, class Role>
class Hosted : public QtWidget, public Role
{
public:
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        if (call == QMetaObject::WriteProperty && this->InterceptWrite(id, arguments))
            return -1;
        return QtWidget::qt_metacall(call, id, arguments);
    }

protected:
    explicit Hosted(QWidget* parent) : QtWidget(parent), Role(this) {}

    bool event(QEvent* event) override { return this->HandleEvent(event); }
    bool DefaultHandler(QEvent* event) override { return QtWidget::event(event); }

    /// Whether the application handles an event: `Assigned(&TSDBGrid::OnOutOfCells)`.
    template <class Signal>
    bool Assigned(Signal signal) const
    {
        return this->isSignalConnected(QMetaMethod::fromSignal(signal));
    }
};

template <class QtWidget>
using ComponentOn = Hosted<QtWidget, Component>;

} // namespace Kivaro::Platform
