/*
 * Decides which character a typed edit receives for a key, without looking at the text around it:
 * the key itself, a separator, or 0 to drop it.
 */
#include <kivaro/input/logic/KeyFilter.h>

#include <string_view>

namespace Kivaro::SEdit {

namespace {

TCharType CharTypeOf(char32_t key)
{
    switch (key) {
    case U'.':
        return ctPeriod;
    case U'-':
        return ctMinus;
    case U',':
        return ctConmma;
    case U'\'':
        return ctQuoted;
    case U'"':
        return ctDQuoted;
    default:
        return ctNone;
    }
}

} // namespace

char32_t FilterKey(const ValueType& type, char32_t key)
{
    const TCharType special = CharTypeOf(key);
    // An untyped edit refuses only special characters whose flag is off.
    if (type.NumericType == ntDontCare)
        return special == ctNone || type.CharTypes.testFlag(special) ? key : 0;

    if (key >= U'0' && key <= U'9')
        return key;
    if (type.IsDateTime()) {
        const bool separates = std::u32string_view(U"*+-./:").find(key) != std::u32string_view::npos;
        // A typed "." becomes "/" in a date and ":" in a time.
        return !separates ? 0 : type.IsDate() ? U'/' : U':';
    }
    // A comma gives 0 here even when its flag is set.
    return (special == ctPeriod || special == ctMinus) && type.CharTypes.testFlag(special) ? key : 0;
}

} // namespace Kivaro::SEdit
