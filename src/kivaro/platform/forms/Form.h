#pragma once

#include <kivaro/Export.h>

#include <QList>
#include <QWidget>

namespace Kivaro::Platform {

/// The root widget of the form that holds `widget`: its window, or inside Qt Designer the form being
/// edited. A form is its own owner.
KIVARO_EXPORT QWidget* OwnerOf(const QWidget* widget);

/// Whether `widget` sits in a form window of Qt Designer (and not in a preview).
KIVARO_EXPORT bool IsDesigning(const QWidget* widget);

/// The widgets of a form in the order of their creation, each container before its contents.
/// Other windows, such as a dialog that has the form as parent, are forms of their own.
KIVARO_EXPORT QList<QWidget*> ComponentsOf(const QWidget* form);

/// The object of this name in `form`, ignoring case; null when there is none.
KIVARO_EXPORT QObject* FindComponent(const QObject* form, const QString& name);

/// The object of this name and class that is nearest to `from` within its form, ignoring case as
/// FindComponent does. Nearest, because a form that is embedded twice in one window has each of its
/// names twice.
KIVARO_EXPORT QObject* FindNearest(const QWidget* from, const QString& name, const QMetaObject& type);

} // namespace Kivaro::Platform
