/*
 * Keeps a column's type, characters, decimals, limits and text length consistent whenever one of
 * them is set. SetNumericType loads the type's default limits and narrows the characters to those
 * it can use; SetfpLength, SetMaxValue and SetMinValue then bring the length and the period or
 * minus flag into line. Flag changes go through Admit to SetCharTypes, which lets a period or
 * minus into a numeric column only if the decimals or the minimum support it. So fpLength and
 * MinValue must be stored before the flag is asked for.
 */
#include <kivaro/grid/logic/ColumnFormat.h>

#include <kivaro/grid/logic/CellText.h>
#include <kivaro/platform/conversions/Numbers.h>

#include <array>
#include <cmath>
#include <limits>

namespace Kivaro::SDBGrid {

using namespace Platform;

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

struct Limits {
    int Min;
    int Max;
    // 0 leaves the length of the text unlimited.
    int Length;
};

/// In the order of TSNumericType.
constexpr std::array<Limits, ntgWareki + 1> DefaultLimits{{
    {0, 0, 0},
    {IntMin, IntMax, 10},
    {0, 99999, 5},
    {IntMin, IntMax, 12},
    {IntMin, IntMax, 12},
    {0, 0, 7},
    {0, 0, 10},
    {0, 0, 5},
    {0, 0, 8},
    {0, 0, 7},
}};

// Counts the whole text of the number, so -100 has length 4.
int LengthOf(Extended value)
{
    return static_cast<int>(FloatToStr(value).size());
}

} // namespace

void ColumnFormat::SetNumericType(TSNumericType type)
{
    // Setting the same type again returns here and keeps limits that were changed since. The range
    // test also guards the index into DefaultLimits.
    if (type == NumericType || type < ntgDontCare || type > ntgWareki)
        return;
    // Comes first because the minus flag below is decided by the new MinValue.
    ResetLimits(type);

    const bool hasDecimals = type == ntgDontCare || type == ntgExtend || type == ntgCurrency;
    const bool digitsOnly = type == ntgZeroFillInteger || (type >= ntgDateym && type <= ntgTimehms);
    // Quotes are never usable, so going from ntgDontCare to a type drops them.
    TSCharTypes usable;
    usable.setFlag(ctgPeriod, hasDecimals && fpLength > 0);
    usable.setFlag(ctgMinus, !digitsOnly && MinValue < 0);
    usable.setFlag(ctgConmma, !digitsOnly);

    // Both still go by the rules of the old type.
    SetCharTypes(CharTypes & usable);
    if (!CharTypes.testFlag(ctgPeriod))
        SetfpLength(0);
    NumericType = type;
}

void ColumnFormat::ResetLimits(TSNumericType type)
{
    MinValue = DefaultLimits[type].Min;
    MaxValue = DefaultLimits[type].Max;
    MaxLength = DefaultLimits[type].Length;
}

void ColumnFormat::SetCharTypes(TSCharTypes types)
{
    // An untyped column takes any set. A numeric one follows the rules below, and the remaining
    // types ignore the request.
    if (NumericType == ntgDontCare) {
        CharTypes = types;
        return;
    }
    const TSCharTypes differing = types ^ CharTypes;
    if (IsDecimal() && differing.testFlag(ctgPeriod)) {
        // Withdrawing the period gives up the decimals too, while asking for it succeeds only if
        // fpLength is already above 0.
        if (!types.testFlag(ctgPeriod))
            fpLength = 0;
        CharTypes.setFlag(ctgPeriod, fpLength > 0);
    }
    if (IsNumeric() && differing.testFlag(ctgMinus))
        CharTypes.setFlag(ctgMinus, types.testFlag(ctgMinus) && MinValue < 0);
    if (IsNumeric())
        CharTypes.setFlag(ctgConmma, types.testFlag(ctgConmma));
}

void ColumnFormat::Admit(TSCharType type, bool admitted)
{
    SetCharTypes(TSCharTypes(CharTypes).setFlag(type, admitted));
}

void ColumnFormat::SetfpLength(int decimals)
{
    if (decimals == fpLength || decimals > MostDecimals)
        return;
    // Stored before Admit, which grants the period only while fpLength is above 0.
    fpLength = IsDecimal() ? std::max(decimals, 0) : 0;
    if (decimals <= 0) {
        Admit(ctgPeriod, false);
    } else if (IsDecimal()) {
        // A MaxLength of 0 stays unlimited. Otherwise a length below decimals + 2 grows by that
        // amount: with 2 decimals, 3 is below 4 and becomes 7.
        if (MaxLength != 0 && MaxLength < decimals + 2)
            MaxLength += decimals + 2;
        Admit(ctgPeriod, true);
    }
}

/// What speaks against a limit, whatever the other limit is.
QString ColumnFormat::ObjectionTo(Extended limit, bool designing) const
{
    if (designing && (limit > IntMax || limit < IntMin))
        return QStringLiteral("設計時には%1～%2しか指定できません。").arg(IntMin).arg(IntMax);
    // Measured without the sign, though a decimal point in the text counts.
    const int length = LengthOf(std::abs(limit));
    if (length > 18)
        return QStringLiteral("絶対値が大きすぎます(Max18桁)");
    if (length > 10 && IsNumeric() && !IsDecimal())
        return QStringLiteral("絶対値が大きすぎます(Max10桁)");
    return {};
}

QString ColumnFormat::SetMaxValue(Extended value, bool designing)
{
    if (QString objection = ObjectionTo(value, designing); !objection.isEmpty())
        return objection;

    if (!IsNumeric()) {
        MaxValue = 0;
    } else if (value < MinValue) {
        // The maximum still changes here: with a minimum of 10, asking for 5 leaves 10, and the
        // message reports the conflict.
        MaxValue = MinValue;
        MaxLength = LengthOf(MaxValue);
        return QStringLiteral("最大値が最小値を下回っています");
    } else if (IsDecimal()) {
        MaxValue = value;
        FollowDecimalLimits();
    } else {
        // Whole-number types lose the fraction, so 99.9 becomes 99 with a length of 2.
        MaxValue = TruncFraction(value);
        MaxLength = LengthOf(MaxValue);
        if (MinValue >= 0)
            Admit(ctgMinus, false);
    }
    return {};
}

QString ColumnFormat::SetMinValue(Extended value, bool designing)
{
    if (QString objection = ObjectionTo(value, designing); !objection.isEmpty())
        return objection;

    if (!IsNumeric()) {
        MinValue = 0;
    } else if (value > MaxValue) {
        MinValue = MaxValue;
        return QStringLiteral("最小値が最大値を上回っています");
    } else if (IsDecimal()) {
        MinValue = value;
        FollowDecimalLimits();
    } else if (NumericType == ntgZeroFillInteger && value < 0) {
        MinValue = 0;
        return QStringLiteral("ZeroFillInteger にはマイナスは使えません");
    } else {
        MinValue = TruncFraction(value);
        Admit(ctgMinus, MinValue < 0);
    }
    return {};
}

void ColumnFormat::FollowDecimalLimits()
{
    // Room for the longer limit with its minus, plus the point and the decimals: -100 to 99 with 2
    // decimals gives 4 + 3 = 7, enough for -100.00.
    MaxLength = std::max(LengthOf(MaxValue), LengthOf(MinValue)) + (fpLength > 0 ? fpLength + 1 : 0);
    Admit(ctgMinus, MinValue < 0);
}

} // namespace Kivaro::SDBGrid
