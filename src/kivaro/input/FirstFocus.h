#pragma once

namespace Kivaro {

/// Internal. From the first call on, a window that Qt would activate without a focus gives it to its
/// first chained control that can be typed in.
///
/// Qt hands the first focus only to a widget in its tab order, and chained controls have left that order:
/// without this, a form whose fields are all chained would wait for a click.
void KeepFirstFocusInChains();

} // namespace Kivaro
