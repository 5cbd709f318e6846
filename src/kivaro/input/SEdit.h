#pragma once

/// \file
/// The typed edit TSEdit, the combo box TSComboBox, and the routines that work on all of them in a form.

#include <kivaro/input/MoveChains.h>
#include <kivaro/input/TSComboBox.h>
#include <kivaro/input/TSEdit.h>

namespace Kivaro {

/// Gives each TSEdit and TSComboBox of `form` the colour of its state; see `PanelField::UpdateColor`.
KIVARO_EXPORT void UpdateColor(QWidget* form);

namespace SEdit {

/// Puts TSEdit and TSComboBox on the designer's palette.
KIVARO_EXPORT void Register();

} // namespace SEdit

} // namespace Kivaro
