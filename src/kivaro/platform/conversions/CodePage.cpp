/*
 * Converts between QString and the bytes of code page 932 with iconv. The Unicode side is UTF-32,
 * so one unit is one whole character and can be converted alone. Everything goes through Convert,
 * which puts "?" for a unit it cannot convert; the other functions convert single characters to
 * measure them, to test them or to find those that share a code.
 */
#include <kivaro/platform/conversions/CodePage.h>

#include <kivaro/platform/Exception.h>

#include <QScopeGuard>

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>

// Qt's own Shift_JIS codec is not code page 932: it has no bytes for the wave dash or the yen sign.
namespace Kivaro::Platform {

namespace {

constexpr const char* Ansi = "CP932";
// A named byte order keeps iconv from writing a byte order mark.
constexpr const char* Wide = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-32LE" : "UTF-32BE";

template <class To, class From>
std::basic_string<To> Convert(const char* toCode, const char* fromCode, std::basic_string<From> source)
{
    const iconv_t converter = iconv_open(toCode, fromCode);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw EConvertError(QStringLiteral("コードページ 932 を利用できません"));
    const auto close = qScopeGuard([converter] { iconv_close(converter); });

    // Room for the worst case: a character takes at most two bytes, and a byte gives at most one
    // character.
    std::basic_string<To> result(2 * source.size(), To{});
    char* in = reinterpret_cast<char*>(source.data());
    char* out = reinterpret_cast<char*>(result.data());
    std::size_t inLeft = source.size() * sizeof(From);
    std::size_t outLeft = result.size() * sizeof(To);
    const auto written = [&] { return result.size() - outLeft / sizeof(To); };

    // On failure iconv has moved its pointers past all it converted and stands at the offending
    // unit. That unit becomes "?" and the loop goes on: for "aéb" it stops with 1 written, puts
    // "?" at index 1 and then converts the "b". A lead byte cut off at the end is treated alike.
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        result[written()] = '?';
        in += sizeof(From);
        inLeft -= sizeof(From);
        out += sizeof(To);
        outLeft -= sizeof(To);
    }
    result.resize(written());
    return result;
}

} // namespace

std::string ToAnsi(const QString& text)
{
    return Convert<char>(Ansi, Wide, text.toStdU32String());
}

QString FromAnsi(const std::string& bytes)
{
    return QString::fromStdU32String(Convert<char32_t>(Wide, Ansi, bytes));
}

QString FromAnsi(const std::string& bytes, const QString& typed)
{
    const auto bytesOf = [](char32_t character) {
        return Convert<char>(Ansi, Wide, std::u32string{character});
    };
    const auto readAs = [](const std::string& code) { return Convert<char32_t>(Wide, Ansi, code); };

    // The typed characters, in their order, of each code that more than one character shares.
    std::map<std::string, std::deque<char32_t>> shared;
    const std::u32string characters = typed.toStdU32String();
    for (const char32_t character : characters) {
        const std::string code = bytesOf(character);
        // A code is shared if a typed character does not come back from it. The "?" is left out,
        // since every character the code page lacks turns into it.
        if (code != "?" && readAs(code) != std::u32string{character})
            shared[code];
    }
    // A second pass, because the queue also needs the characters that do come back. For a typed
    // yen sign and backslash, 0x5C gets both in that order, and a third 0x5C stays a backslash.
    for (const char32_t character : characters) {
        if (const auto found = shared.find(bytesOf(character)); found != shared.end())
            found->second.push_back(character);
    }

    std::u32string text = readAs(bytes);
    if (shared.empty())
        return QString::fromStdU32String(text);
    for (char32_t& character : text) {
        const auto found = shared.find(bytesOf(character));
        if (found != shared.end() && !found->second.empty()) {
            character = found->second.front();
            found->second.pop_front();
        }
    }
    return QString::fromStdU32String(text);
}

QString LeftInAnsi(const QString& text, std::size_t bytes)
{
    std::u32string characters = text.toStdU32String();
    std::size_t kept = 0;
    for (std::size_t used = 0; kept < characters.size(); ++kept) {
        // With a limit of 2, "aあ" uses 1 byte and then 3, so only the "a" is kept.
        used += Convert<char>(Ansi, Wide, std::u32string{characters[kept]}).size();
        if (used > bytes)
            break;
    }
    characters.resize(kept);
    return QString::fromStdU32String(characters);
}

QString LimitedToAnsi(const QString& text)
{
    std::u32string characters = text.toStdU32String();
    for (char32_t& character : characters) {
        // The conversion serves only as a test, and a character that passes stays as it was.
        if (Convert<char>(Ansi, Wide, std::u32string{character}) == "?")
            character = '?';
    }
    return QString::fromStdU32String(characters);
}

} // namespace Kivaro::Platform
