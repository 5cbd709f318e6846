#pragma once

#include <QString>

#include <algorithm>

/// \file
/// Small questions about a text. Trimming takes blanks and control characters: unlike `QString::trimmed`, it
/// leaves the full-width space alone, which is part of a Japanese text like any other character.
namespace Kivaro::Platform {

inline QStringView TrimmedRightView(QStringView text)
{
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

inline QStringView TrimmedView(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    return TrimmedRightView(text);
}

/// `text` without the characters up to U+0020 at either end.
inline QString Trim(const QString& text)
{
    const QStringView trimmed = TrimmedView(text);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

/// Whether trimming leaves nothing.
inline bool IsBlank(QStringView text)
{
    return TrimmedRightView(text).isEmpty();
}

/// What a one-line field takes of a text: its first line, with each tab as a blank.
inline QString OneLine(QStringView text)
{
    const qsizetype end =
        std::ranges::find_if(text, [](QChar c) { return c == u'\n' || c == u'\r'; }) - text.begin();
    QString line = text.first(end).toString();
    line.replace(u'\t', u' ');
    return line;
}

/// Whether `text` is "0x" followed by nothing but hexadecimal digits, if by anything.
inline bool IsBinaryText(QStringView text)
{
    const auto isHexDigit = [](QChar c) { return QStringView(u"0123456789ABCDEFabcdef").contains(c); };
    return text.startsWith(u"0x") && std::ranges::all_of(text.sliced(2), isHexDigit);
}

} // namespace Kivaro::Platform
