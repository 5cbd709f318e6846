#pragma once

#include <kivaro/Export.h>

#include <QColor>
#include <QPointer>
#include <QWidget>

/// \file
/// State that the edits and grids of a process share. Only the GUI thread touches it.
namespace Kivaro {

/// The edit or grid that the user is in, or null.
KIVARO_EXPORT extern QPointer<QWidget> ApplicationComponent;

/// Set by input-method activity in an edit, and cleared by a Return in a grid. The grid needs it not:
/// the Return that ends a composition reaches no control, since the input method keeps its press.
KIVARO_EXPORT extern bool FComposission;

/// Whether a grid has been created yet.
KIVARO_EXPORT extern bool FOnce;

/// The background of a grid's cell editor.
KIVARO_EXPORT extern QColor FocusedEditColor;

} // namespace Kivaro
