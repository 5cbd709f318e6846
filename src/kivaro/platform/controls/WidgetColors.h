#pragma once

#include <kivaro/Export.h>

#include <QPalette>

class QWidget;

namespace Kivaro::Platform {

/// The palette of an input field: `clWindowText` on `clWindow`. It leaves the other roles to be inherited.
KIVARO_EXPORT const QPalette& WindowPalette();

/// Gives one role of the widget's palette a colour, unless it has that colour already.
KIVARO_EXPORT void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

/// The background of a label or panel. Qt hands it down to the children that have none of their own.
KIVARO_EXPORT QColor ColorOf(const QWidget* widget);
KIVARO_EXPORT void SetColorOf(QWidget* widget, const QColor& color);

/// Whether the background colour follows the parent's.
KIVARO_EXPORT bool ParentColorOf(const QWidget* widget);
KIVARO_EXPORT void SetParentColorOf(QWidget* widget, bool follow);

/// The colour of a caption, which is handed down in the same way.
KIVARO_EXPORT QColor FontColorOf(const QWidget* widget);
KIVARO_EXPORT void SetFontColorOf(QWidget* widget, const QColor& color);

} // namespace Kivaro::Platform
