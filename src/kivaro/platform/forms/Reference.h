#pragma once

#include <kivaro/platform/forms/Form.h>

#include <QPointer>
#include <QString>

namespace Kivaro::Platform {

/// A component's reference to another object of its form. It clears itself when that object goes.
///
/// A stored form gives the reference as a name, possibly before the named object exists, so the name
/// is looked up when the reference is first used. A component offers both faces:
///
///     Q_PROPERTY(QString FocusControl READ FocusControlName WRITE SetFocusControlName)
///     QWidget* FocusControl() const { return FFocusControl.Get(this); }
template <class T>
class Reference
{
public:
    /// The object, or null. `holder` is the component that has the reference.
    T* Get(const QWidget* holder) const
    {
        if (!FPendingName.isEmpty()) {
            FObject = static_cast<T*>(FindNearest(holder, FPendingName, T::staticMetaObject));
            if (FObject)
                FPendingName.clear();
        }
        return FObject;
    }

    void Set(T* object)
    {
        // Taking a reference afresh touches the object, which a form of thousands has out of the cache.
        if (FObject != object)
            FObject = object;
        FPendingName.clear();
    }

    /// The name to store with the form: the object's present name, or the one still to be found.
    QString Name() const { return FObject ? FObject->objectName() : FPendingName; }

    void SetName(const QString& name)
    {
        FObject = nullptr;
        FPendingName = name;
    }

private:
    mutable QPointer<T> FObject;
    mutable QString FPendingName;
};

} // namespace Kivaro::Platform
