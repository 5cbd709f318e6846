#pragma once

#include <kivaro/platform/controls/Control.h>

class QPainter;

namespace Kivaro::Platform {

/// The base of controls that paint themselves and never take the focus: labels, shapes, images.
class KIVARO_EXPORT TGraphicControl : public ControlOn<QWidget>
{
    Q_OBJECT
    KIVARO_MOUSE_EVENTS

protected:
    explicit TGraphicControl(QWidget* parent);

    /// Draws the control over whatever its parent has drawn.
    virtual void Paint(QPainter& painter) = 0;

    /// `SetAndRepaint` for a value that `sizeHint` depends on.
    template <class T>
    bool SetAndRelayout(T& field, const std::type_identity_t<T>& value)
    {
        const bool changed = SetAndRepaint(field, value);
        if (changed)
            updateGeometry();
        return changed;
    }

    void paintEvent(QPaintEvent* event) override;
};

} // namespace Kivaro::Platform
