#pragma once

#include <kivaro/Export.h>

#include <QList>
#include <QString>
#include <QWidget>

namespace Kivaro::Platform {

/// A component as the form designer's palette offers it.
struct PaletteEntry {
    enum Kind { Leaf, Container };

    template <class T>
    static PaletteEntry Of(const QString& toolTip, Kind kind = Leaf)
    {
        return {&T::staticMetaObject,
                [](QWidget* parent) -> QWidget* { return new T(parent); },
                toolTip,
                kind == Container,
                {},
                {}};
    }

    const QMetaObject* Class;
    QWidget* (*Create)(QWidget* parent);
    QString ToolTip;
    bool IsContainer;
    QString Page;
    /// The header that code generated from a form includes.
    QString Header;
};

/// Puts components on a page of the palette. Registering a class again changes nothing.
KIVARO_EXPORT void RegisterComponents(const QString& page, const QString& header,
                                      const QList<PaletteEntry>& components);

/// Everything registered so far, in order.
KIVARO_EXPORT QList<PaletteEntry> RegisteredComponents();

} // namespace Kivaro::Platform
