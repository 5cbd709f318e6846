#pragma once

#include <kivaro/platform/conversions/Decimal.h>

#include <QString>

/// \file
/// The three forms of a number in an edit: as shown ("1,234.50"), as edited ("1234.5") and as a value.
namespace Kivaro::SEdit {

/// The number in a text of digits, signs, a point and commas. Any other text, also one with a blank, is 0.
Platform::Decimal ReadNumber(QStringView text);

/// `ReadNumber` to four decimals; 0 when it is too large for that.
Platform::Currency UnformatToCurrency(QStringView text);

/// `ReadNumber` in its shortest plain form, with every digit.
QString UnformatNumber(QStringView text);

/// A plain number with thousands separators and `decimals` decimals; "0" for a blank text.
QString FormatCommaText(QStringView text, int decimals);

} // namespace Kivaro::SEdit
