#pragma once

#include <kivaro/Export.h>

#include <QStringList>

class QWidget;

/// Focus chains from the layout on the screen. Call these once the form is laid out, for instance from
/// its first `showEvent`, and again after fields were shown, hidden, enabled or disabled.
///
/// When the form has a QPlainTextEdit named "MemLog", each field with a `FieldName` (for a combo box: a
/// tool tip) and a QLabel beside it is reported there as "FIELD=LabelName".
namespace Kivaro {

/// Links the showing TSEdit and TSComboBox controls inside `container` in reading order, wrapping at the
/// ends. Returns the last of them, or null. For the report, a field's label is looked for `labelDX`
/// pixels left of and `labelDY` pixels below its top left corner.
KIVARO_EXPORT QWidget* SetMvChain(QWidget* container, int labelDX, int labelDY);

/// Chains each of the named containers of `form` and joins them, in that order, into one round. Returns
/// the first control of the first container, or null. Blank names at either end are removed from `names`.
/// The two numbers are not used: labels are looked for 8 pixels left of and below the corner.
KIVARO_EXPORT QWidget* SetMvChains(QStringList& names, QWidget* form, int labelDX = 0, int labelDY = 0);

} // namespace Kivaro
