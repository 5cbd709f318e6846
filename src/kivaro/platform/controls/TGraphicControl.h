#pragma once

#include <kivaro/platform/controls/Control.h>

#include <QKeySequence>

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

    /// Listens for Alt and the letter after the "&" of `caption`, in place of any earlier key.
    void SetAccelerator(const QString& caption);
    /// Returns false to leave the key to the next control of the form that has the same one.
    virtual bool AcceleratorPressed() { return false; }

    bool Dispatch(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OfferAccelerator();

    QKeySequence FAccelerator;
    int FShortcut = 0;
};

} // namespace Kivaro::Platform
