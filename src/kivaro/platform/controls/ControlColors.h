#pragma once

#include <kivaro/Export.h>

#include <QColor>

class QWidget;

/// The background and font colour of a control. They live in its palette, so Qt hands them down to the
/// children that have none of their own.
namespace Kivaro::Platform {

KIVARO_EXPORT QColor ColorOf(const QWidget* widget);
KIVARO_EXPORT void SetColorOf(QWidget* widget, const QColor& color);

/// Whether the background colour follows the parent's.
KIVARO_EXPORT bool ParentColorOf(const QWidget* widget);
KIVARO_EXPORT void SetParentColorOf(QWidget* widget, bool follow);

KIVARO_EXPORT QColor FontColorOf(const QWidget* widget);
KIVARO_EXPORT void SetFontColorOf(QWidget* widget, const QColor& color);

} // namespace Kivaro::Platform
