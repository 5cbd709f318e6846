#pragma once

#include <kivaro/platform/conversions/Decimal.h>

#include <QList>
#include <QString>

#include <variant>

namespace Kivaro::Platform {

using FormatArgument = std::variant<QString, qint64, Extended>;

/// Fills a pattern that the application may have written itself.
///
///     Format(u"%s%2d年", {eraName, 8});    // "令和 8年"
///
/// A placeholder is `%[index:][-][width][.precision]type`, and `%%` is a per cent sign. The width pads with
/// blanks, on the right after a minus. The types, in either case:
///
///     s    a text, cut to the precision
///     d x  an integer, decimal or hexadecimal, filled with zeros to the precision
///     f n  a floating-point value with that many decimals (two by default); n separates the thousands
///
/// Throws `EConvertError` for a malformed placeholder, and for a missing argument or one of another type.
KIVARO_EXPORT QString Format(QStringView pattern, const QList<FormatArgument>& arguments);

} // namespace Kivaro::Platform
