#pragma once

#include <kivaro/Export.h>

#include <QString>

#include <cstddef>
#include <string>

/// \file
/// The 8-bit form of a text. It is always code page 932 (Shift-JIS), whatever the process's locale.
namespace Kivaro::Platform {

/// Each character that the code page lacks becomes "?".
KIVARO_EXPORT std::string ToAnsi(const QString& text);
/// Each byte that begins no character becomes "?".
KIVARO_EXPORT QString FromAnsi(const std::string& bytes);
/// The same for the 8-bit form of `typed`, or of a text that holds it. Some codes stand for more than one
/// character: 0x5C for the backslash and the yen sign, 0x8160 for the wave dash and the full-width tilde,
/// 0x817C for the minus sign and the full-width hyphen-minus, and a few more. One after the other, such
/// codes become again what `typed` held there, and any further one is what the code page reads.
KIVARO_EXPORT QString FromAnsi(const std::string& bytes, const QString& typed);
/// The longest start of `text` whose 8-bit form has no more than `bytes` bytes. No character is split.
KIVARO_EXPORT QString LeftInAnsi(const QString& text, std::size_t bytes);
/// The text with "?" for each character that the code page lacks. Unlike a conversion there and back, it
/// does not turn the yen sign into the backslash that shares its byte.
KIVARO_EXPORT QString LimitedToAnsi(const QString& text);

} // namespace Kivaro::Platform
