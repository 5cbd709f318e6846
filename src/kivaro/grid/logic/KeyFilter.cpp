/*
 * Decides whether a typed character may enter a cell, and cuts edited text that is too long.
 * FilterKey judges by the column's type and may rewrite the key; AdmitsCharacter settles the cases
 * it answers with Check. Nothing is remembered between calls, as each works from the format and
 * the text it is given.
 */
#include <kivaro/grid/logic/KeyFilter.h>

#include <kivaro/shared/Text.h>

#include <algorithm>
#include <string_view>

namespace Kivaro::SDBGrid {

namespace {

bool IsOneOf(char32_t key, std::u32string_view characters)
{
    return characters.find(key) != std::u32string_view::npos;
}

TSCharType CharTypeOf(char32_t key)
{
    switch (key) {
    case U'.':
        return ctgPeriod;
    case U'-':
        return ctgMinus;
    case U',':
        return ctgConmma;
    case U'\'':
        return ctgQuoted;
    case U'"':
        return ctgDQuoted;
    default:
        return ctgNone;
    }
}

bool DecimalsAreFull(const ColumnFormat& format, const EditorState& editor)
{
    // This is 0 without a point, as indexOf then gives -1. For 12.34 it is 3, and 5 - 3 = 2 digits
    // fill an fpLength of 2. A caret before the point may still add digits.
    const qsizetype decimalsStart = editor.Text.indexOf(u'.') + 1;
    return decimalsStart > 0 && editor.SelStart >= decimalsStart &&
           editor.Text.size() - decimalsStart >= format.fpLength;
}

/// Whether `after` is `before` with one stretch taken out. The editor may have changed the case.
bool IsDeletion(const QString& before, const QString& after)
{
    const auto alike = [](QChar a, QChar b) { return a.toCaseFolded() == b.toCaseFolded(); };
    const auto keptInFront = std::ranges::mismatch(after, before, alike).in1 - after.begin();
    // The rest after the common front must end the old text: 1,234,567 cut to 1,567 keeps "1," and
    // then "567". Without the size test, doubling a letter would pass as a deletion.
    return after.size() < before.size() &&
           before.endsWith(QStringView(after).sliced(keptInFront), Qt::CaseInsensitive);
}

} // namespace

bool IsFull(const ColumnFormat& format, const EditorState& editor)
{
    constexpr int withoutLimit = 65535;
    // Typing replaces the selection, so its length is free again: five units with one selected
    // leave room under a MaxLength of 5.
    return editor.Text.size() - editor.SelLength >= (format.MaxLength > 0 ? format.MaxLength : withoutLimit);
}

QString CutToMaxLength(const ColumnFormat& format, const QString& before, const QString& edited)
{
    const bool cut = format.MaxLength > 0 && !IsDeletion(before, edited);
    return cut ? CutToHalfWidth(edited, format.MaxLength) : edited;
}

KeyVerdict FilterKey(const ColumnFormat& format, const EditorState& editor, char32_t& key)
{
    if (format.NumericType == ntgDontCare)
        return KeyVerdict::Check;
    if (key >= U'0' && key <= U'9')
        return DecimalsAreFull(format, editor) ? KeyVerdict::Drop : KeyVerdict::Keep;
    if (key == U'\t')
        return KeyVerdict::Keep;

    // Must precede the test for minus and point, which serve as separators here.
    if ((format.IsDate() && IsOneOf(key, U"/:*+-.")) || (format.IsTime() && IsOneOf(key, U":*+-."))) {
        key = format.IsDate() ? U'/' : U':';
        return KeyVerdict::Keep;
    }
    // What is left is a slash in a time, or either sign in a column that is neither date nor time.
    if (IsOneOf(key, U"/:"))
        return KeyVerdict::Drop;
    if (!IsOneOf(key, U"-."))
        return KeyVerdict::Reject;
    // With all the text selected, the sign or point already in it is about to go and must not
    // count as a repeat.
    const bool replacesText = editor.SelLength > 0 && editor.SelLength == editor.Text.size();
    return replacesText ? KeyVerdict::Keep : KeyVerdict::Check;
}

bool AdmitsCharacter(const ColumnFormat& format, const QString& text, char32_t key)
{
    const TSCharType needed = CharTypeOf(key);
    if (needed != ctgNone && !format.CharTypes.testFlag(needed))
        return false;
    // FilterKey settles digits in typed columns beforehand; this search for a repeat would refuse
    // the second 1 of 11.
    return format.NumericType == ntgDontCare || !text.contains(QChar::fromUcs4(key));
}

} // namespace Kivaro::SDBGrid
