#pragma once

#include <kivaro/Export.h>

#include <QPalette>

class QWidget;

namespace Kivaro::Platform {

/// The palette of an input field: `clWindowText` on `clWindow`. It leaves the other roles to be inherited.
KIVARO_EXPORT const QPalette& WindowPalette();

/// Gives one role of the widget's palette a colour, unless it has that colour already.
KIVARO_EXPORT void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

} // namespace Kivaro::Platform
