#include <kivaro/platform/drives/FileNames.h>

#include <QStringList>

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

namespace Kivaro::Platform {

namespace {

constexpr char16_t BackslashStandIn = 0x29F5;
constexpr char16_t RawByteBase = 0xF000;
constexpr uchar FirstNonAscii = 0x80;

bool IsRawByte(QChar unit)
{
    // ASCII bytes are valid UTF-8 by themselves, so only U+F080 to U+F0FF stand for raw bytes.
    return unit.row() == RawByteBase >> 8 && unit.cell() >= FirstNonAscii;
}

bool IsStandIn(QChar unit)
{
    return unit == BackslashStandIn || IsRawByte(unit);
}

/// The character that `bytes` begin with and the number of its bytes; 0 bytes when they are not UTF-8.
std::pair<QString, qsizetype> FirstCharacter(QByteArrayView bytes)
{
    const auto lead = static_cast<uchar>(bytes.front());
    // The leading one bits give the length: 0xE3 is 11100011, so 3 bytes. A stray continuation
    // byte gives 1 and fails the comparison below.
    const qsizetype length = lead < FirstNonAscii ? 1 : std::countl_one(lead);
    if (length > bytes.size())
        return {};
    const QString character = QString::fromUtf8(bytes.first(length));
    // Comparing the bytes again tells a real replacement character from one that marks an error. A
    // byte order mark decodes to nothing, so it fails too.
    if (character.toUtf8() != bytes.first(length))
        return {};
    return {character, length};
}

QString DecodeWithStandIns(QByteArrayView stored)
{
    QString name;
    while (!stored.isEmpty()) {
        const auto [character, length] = FirstCharacter(stored);
        // A name that really holds one of our stand-ins is spelt out in bytes, to keep it apart.
        const bool raw = length == 0 || IsStandIn(character.front());
        if (raw)
            name += QChar(RawByteBase + static_cast<uchar>(stored.front()));
        else
            name += character;
        // After a raw byte only that byte is passed. A stored U+29F5, bytes E2 A7 B5, thus becomes
        // U+F0E2 U+F0A7 U+F0B5.
        stored = stored.sliced(raw ? 1 : length);
    }
    return name.replace(u'\\', BackslashStandIn);
}

bool Matches(const std::u32string& name, const std::u32string& pattern)
{
    // Only the latest star is ever retried, which keeps a pattern of many stars cheap.
    size_t n = 0;
    size_t p = 0;
    // One past the latest star, so 0 means that there has been none.
    size_t afterStar = 0;
    size_t starTookUpTo = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == U'*') {
            afterStar = ++p;
            starTookUpTo = n;
        } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (afterStar > 0) {
            // Lets the star take one more character and tries the rest again. With `*ab` and
            // "aab", the b fails at index 1, so the match restarts there and succeeds.
            p = afterStar;
            n = ++starTookUpTo;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars.
    return pattern.find_first_not_of(U'*', p) == std::u32string::npos;
}

} // namespace

QString DecodeFileName(QByteArrayView stored)
{
    QString name = QString::fromUtf8(stored);
    // Qt marks what is not UTF-8 with the replacement character, and drops a leading byte order mark.
    const bool plain =
        !stored.startsWith("\xEF\xBB\xBF") && std::ranges::none_of(std::as_const(name), [](QChar unit) {
            return unit == u'\\' || unit == QChar::ReplacementCharacter || IsStandIn(unit);
        });
    return plain ? name : DecodeWithStandIns(stored);
}

QByteArray EncodeFileName(QStringView name)
{
    QByteArray stored;
    for (;;) {
        const auto* standIn = std::ranges::find_if(name, IsStandIn);
        stored += QStringView(name.begin(), standIn).toUtf8();
        if (standIn == name.end())
            return stored;
        // U+F0E9 gives back the byte E9, and U+29F5 the backslash.
        stored += IsRawByte(*standIn) ? static_cast<char>(standIn->cell()) : '\\';
        name = QStringView(standIn + 1, name.end());
    }
}

bool MatchesPattern(const QString& name, const QString& pattern, Qt::CaseSensitivity sensitivity)
{
    // UTF-32 lets `?` take a whole character where UTF-16 would need two units.
    const auto codePoints = [&](const QString& text) {
        return (sensitivity == Qt::CaseSensitive ? text : text.toCaseFolded()).toStdU32String();
    };
    const std::u32string text = codePoints(name);
    return Matches(text, codePoints(pattern)) ||
           (pattern.endsWith(u".*") && Matches(text, codePoints(pattern.chopped(2))));
}

void SortFileNames(QStringList& names)
{
    // Each name is folded once, not at every comparison. Pairs compare the folded key first and
    // the name itself on a tie.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(static_cast<size_t>(names.size()));
    for (QString& name : names) {
        QString key = name.toCaseFolded();
        keyed.emplace_back(std::move(key), std::move(name));
    }
    std::sort(keyed.begin(), keyed.end());
    std::ranges::transform(keyed, names.begin(), [](auto& entry) { return std::move(entry.second); });
}

} // namespace Kivaro::Platform
