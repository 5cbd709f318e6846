#pragma once

#include <kivaro/button/TSBtn.h>

/// \file
/// The speed button, `TSBtn`.
namespace Kivaro::SBtn {

/// Puts the button on the form designer's palette.
KIVARO_EXPORT void Register();

} // namespace Kivaro::SBtn
