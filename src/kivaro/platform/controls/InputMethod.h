#pragma once

#include <kivaro/platform/Enums.h>

class QWidget;

namespace Kivaro::Platform {

/// Internal. Lets `widget` follow `mode`. A closed or disabled input method is kept out of it, so that the
/// keys arrive as they are typed; the other modes let it in where `allowed`, and hint at their script.
void ApplyImeMode(QWidget& widget, TImeMode mode, bool allowed = true);

/// Whether `mode` lets the input method in. An edit answers Qt's question for itself, and must ask this.
inline bool AdmitsInputMethod(TImeMode mode)
{
    return mode != imDisable && mode != imClose;
}

} // namespace Kivaro::Platform
