#pragma once

#include <kivaro/Export.h>
#include <kivaro/platform/Property.h>

#include <QMetaObject>
#include <QWidget>

namespace Kivaro::Platform {

template <class QtWidget, class Role>
class Hosted;

/// What every component knows about its form: whether it is being loaded or designed.
///
/// Qt tells a widget neither when loading begins nor when it ends. But uic, QUiLoader and Qt Designer
/// all deliver stored values through the meta-object, and all of them finish before the form is shown
/// or the event loop turns. So a write through the meta-object before that moment is loading, and a
/// direct call of a setter never is, not even in the line after `setupUi`.
///
/// A form that is being loaded is not on the screen yet. So a component that the program adds to a form
/// that is shown takes its first values by the rules of a running program, also through `setProperty`.
/// The loaders that make components through the designer plugin, QUiLoader and a paste in the designer,
/// say so with `ExpectStoredValues`, since they may fill a component whose parent is shown.
///
/// uic delivers translatable strings and string lists after everything else, the other loaders in
/// declaration order. A setter of such a property must give the same result in both orders.
///
/// A class takes this role by deriving from `ComponentOn<QWidget>`; see Hosted.h.
class KIVARO_EXPORT Component
{
    Q_DISABLE_COPY_MOVE(Component)

public:
    /// The widget that this component is.
    QWidget* Widget() const { return FWidget; }
    /// True while a setter runs for a value of the stored form.
    bool Loading() const;
    /// Tells a component that a loader has just made that the values arriving now are stored ones.
    static void ExpectStoredValues(QWidget* widget);
    /// True inside a form window of Qt Designer.
    bool Designing() const;

protected:
    explicit Component(QWidget* widget) : FWidget(widget) {}
    virtual ~Component();

    /// Runs once, when the whole form exists: just before the component is first shown or at the next
    /// turn of the event loop. The application's code may have used the component before.
    virtual void Loaded() {}
    /// True from the moment that `Loaded` runs.
    bool IsLoaded() const { return FLoaded; }

    /// Handles an event of the widget. Exceptions are caught around it.
    virtual bool Dispatch(QEvent* event);
    /// What the Qt base class does with an event.
    virtual bool DefaultHandler(QEvent* event) = 0;

    /// Stores a changed value and schedules a repaint. Returns whether it was a change.
    template <class T>
    bool SetAndRepaint(T& field, const std::type_identity_t<T>& value)
    {
        const bool changed = StoreIfChanged(field, value);
        if (changed)
            Invalidate();
        return changed;
    }
    /// Schedules a repaint.
    virtual void Invalidate() { FWidget->update(); }

private:
    template <class QtWidget, class Role>
    friend class Hosted;

    bool HandleEvent(QEvent* event);
    bool InterceptWrite(int property, void** arguments);

    QWidget* FWidget;
    bool FWriting = false;
    bool FPassingWriteOn = false;
    bool FLoaded = false;
    bool FMadeByLoader = false;
};

} // namespace Kivaro::Platform
