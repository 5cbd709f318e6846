/*
 * Defines the shared state with its values at program start.
 */
#include <kivaro/shared/Globals.h>

namespace Kivaro {

QPointer<QWidget> ApplicationComponent;
bool FComposission = false;
bool FOnce = false;
QColor FocusedEditColor{0xD0, 0xE0, 0xF9};

} // namespace Kivaro
