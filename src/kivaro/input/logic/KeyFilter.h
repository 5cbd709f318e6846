#pragma once

#include <kivaro/input/logic/ValueType.h>

namespace Kivaro::SEdit {

/// The character that a key gives in an edit of `type`, whatever its text; 0 when the type has no use
/// for it. In a date or time every sign of the numeric keypad is the separator.
char32_t FilterKey(const ValueType& type, char32_t key);

} // namespace Kivaro::SEdit
