#pragma once

#include <kivaro/Export.h>

#include <QString>
#include <QStringList>

/// \file
/// Counting, cutting and splitting of UTF-16 text. Nothing here cuts a surrogate pair in two.
namespace Kivaro {

constexpr bool IsHighSurrogateChar(QChar unit)
{
    return unit.isHighSurrogate();
}

constexpr bool IsLowSurrogateChar(QChar unit)
{
    return unit.isLowSurrogate();
}

/// The number of code points. A low surrogate never counts, not even a stray one.
KIVARO_EXPORT int CharCount(QStringView text);

/// A run of UTF-16 units; positions count from 1.
struct TCharRange {
    int First;
    int Last;
    int Length;

    friend bool operator==(const TCharRange&, const TCharRange&) = default;
};

/// The units of `count` code points from the one at `start`, which counts from 1. `First` is 0 when
/// `start` lies outside a text that is not empty.
KIVARO_EXPORT TCharRange CharRange(QStringView text, int start, int count);

/// `count` code points from the one at `start`, which counts from 1.
KIVARO_EXPORT QString CharCopy(QStringView text, int start, int count);

/// Each code point as a text of its own.
KIVARO_EXPORT QStringList SplitIntoChars(QStringView text);

/// The display width in half-width units: ASCII and U+FF40 to U+FF9F count 1, any other code point 2.
KIVARO_EXPORT int HalfWidthLength(QStringView text);

/// The same, but counted for each UTF-16 unit, so that a surrogate pair gives 4.
KIVARO_EXPORT int HalfWidthLengthOfUnits(QStringView text);

/// The longest beginning of `text` whose `HalfWidthLength` is at most `width`.
KIVARO_EXPORT QString CutToHalfWidth(QStringView text, int width);

/// Turns full-width letters, digits, signs and katakana into their half-width forms.
KIVARO_EXPORT QString ToHalfWidth(QStringView text);

/// Appends the `ToHalfWidth` form of `text` to `to`, without a text of its own in between.
KIVARO_EXPORT void AppendHalfWidth(QString& to, QStringView text);

/// What a text from an input method stands for in a number, a date or a time: the half-width form of each
/// character, and for the signs that the input method gives for the minus, slash, full stop and comma keys
/// in its other modes ("−", "ー", "・", "。", "，" and their half-width forms), the keys' own characters.
KIVARO_EXPORT QString ToKeyCharacters(QStringView text);

/// Splits `text` at the one-character `separator` into `list` and returns the number of items, which is
/// at least one. Separators between double quotes do not split, and the quotes are dropped. An ordinary
/// character right after a closing quote starts the item afresh.
KIVARO_EXPORT int Line_GetS(QStringView text, QStringView separator, QStringList& list);

/// `Line_GetS` with the list as result.
KIVARO_EXPORT QStringList SplitText(QStringView text, QStringView separator);

} // namespace Kivaro
