/*
 * Changes one setting of an edit at a time and adjusts the settings that depend on it, directly in
 * the ValueType it was given. The edit itself is not touched: each new text length is appended to
 * a list, and a refused limit leaves a message, both for the caller to read after the setter
 * returns. Character flags and decimals depend on each other, so setters call one another and the
 * order of their assignments matters. While loading, some resets are skipped so that stored
 * settings survive.
 */
#include <kivaro/input/logic/ValueType.h>

#include <kivaro/platform/Property.h>
#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/shared/LimitMessages.h>

#include <algorithm>

namespace Kivaro::SEdit {

using namespace Platform;

namespace {

constexpr int MostDecimals = 10;
constexpr qint64 ZeroFillFallbackLimit = 99999;

// Counts a minus sign too: -120 has a length of 4.
qsizetype PlainLength(qint64 value)
{
    return QString::number(value).size();
}

/// The special characters that a type can have.
TCharTypes PossibleCharTypes(const ValueType& type)
{
    if (type.NumericType == ntDontCare || type.IsDecimal())
        return ctPeriod | ctMinus | ctConmma;
    return type.NumericType == ntInteger ? ctMinus | ctConmma : TCharTypes();
}

} // namespace

QStringView ValueType::DateTimePattern() const
{
    switch (NumericType) {
    case ntDateym:
        return u"yyyy/mm";
    case ntDateymd:
        return u"yyyy/mm/dd";
    case ntTimehm:
        return u"hh:nn";
    case ntTimehms:
        return u"hh:nn:ss";
    default:
        return {};
    }
}

ValueTypeChange::ValueTypeChange(ValueType& type, int maxLength, bool loading)
    : FType(type), FMaxLength(maxLength), FLoading(loading)
{
}

void ValueTypeChange::SetNumericType(TNumericType value)
{
    if (!StoreIfChanged(FType.NumericType, value))
        return;

    // Plain text takes this branch as well. Its pattern is empty, so it gets a length of 0, which
    // SetfpLength treats as no limit.
    if (!FType.IsNumeric()) {
        FType.MinValue = FType.MaxValue = 0;
        SetMaxLength(FType.DateTimePattern().size());
    } else if (value == ntZeroFillInteger) {
        // A stored minimum belongs to this type and must not be lost to the order of loading.
        FType.MinValue = FLoading ? std::max<qint64>(FType.MinValue, 0) : 0;
    }
    // The mask only removes flags: going from a date to an integer does not bring back a minus.
    FType.CharTypes &= PossibleCharTypes(FType);
    if (!FType.CharTypes.testFlag(ctPeriod) && !FLoading)
        FType.fpLength = 0;
}

void ValueTypeChange::SetCharTypes(TCharTypes value)
{
    if (FType.NumericType == ntDontCare) {
        FType.CharTypes = value;
        return;
    }
    if (FType.IsDecimal() && value.testFlag(ctPeriod) != FType.CharTypes.testFlag(ctPeriod)) {
        if (!value.testFlag(ctPeriod) && !FLoading)
            FType.fpLength = 0;
        // With fpLength 0 the period stays off even when it is asked for.
        FType.CharTypes.setFlag(ctPeriod, value.testFlag(ctPeriod) && FType.fpLength > 0);
    }
    if (FType.IsNumeric()) {
        FType.CharTypes.setFlag(ctMinus, value.testFlag(ctMinus));
        FType.CharTypes.setFlag(ctConmma, value.testFlag(ctConmma));
    }
}

void ValueTypeChange::SetfpLength(int value)
{
    if (value == FType.fpLength || value < 0 || value > MostDecimals)
        return;

    if (value > 0 && !FType.IsDecimal() && !FLoading) {
        FType.fpLength = 0;
        return;
    }
    const int shortestText = value + 2; // "0." and the decimals
    // The old length is kept and extended: a length of 3 with 2 decimals is below 4, so it becomes
    // 7.
    if (value > 0 && FMaxLength != 0 && FMaxLength < shortestText)
        SetMaxLength(FMaxLength + shortestText);
    // Stored before the flag, because for a decimal type SetCharTypes refuses a period while
    // fpLength is 0.
    FType.fpLength = value;
    SetCharType(ctPeriod, value > 0);
}

void ValueTypeChange::SetMaxValue(qint64 value)
{
    if (!StoreIfChanged(FType.MaxValue, value) || !FType.IsNumeric())
        return;

    if (value < FType.MinValue) {
        FComplaint = MaxBelowMinMessage;
        FType.MaxValue = FType.MinValue;
    } else if (FType.NumericType == ntZeroFillInteger && value < 0) {
        FComplaint = NegativeZeroFillMessage;
        FType.MaxValue = ZeroFillFallbackLimit;
    } else if (FType.IsDecimal()) {
        const QStringView mask = FType.CharTypes.testFlag(ctConmma) ? QStringView(u"#,###") : u"#";
        // The minimum is given a place for a sign, on top of any that it has.
        FitDecimalLimits(
            std::max(FormatFloat(mask, value).size(), FormatFloat(mask, FType.MinValue).size() + 1));
        // The length already includes the decimals; going on would replace it with that of the
        // whole part.
        return;
    }
    SetMaxLength(PlainLength(FType.MaxValue));
}

void ValueTypeChange::SetMinValue(qint64 value)
{
    if (!StoreIfChanged(FType.MinValue, value) || !FType.IsNumeric())
        return;

    if (value > FType.MaxValue) {
        FComplaint = MinAboveMaxMessage;
        FType.MinValue = FType.MaxValue;
    } else if (FType.NumericType == ntZeroFillInteger && value < 0) {
        FComplaint = NegativeZeroFillMessage;
        FType.MinValue = 0;
    } else if (FType.IsDecimal()) {
        FitDecimalLimits(std::max(PlainLength(FType.MaxValue), PlainLength(value)));
    }
}

void ValueTypeChange::SetMaxLength(qsizetype value)
{
    FMaxLength = static_cast<int>(value);
    FMaxLengths.append(FMaxLength);
}

void ValueTypeChange::SetCharType(TCharType member, bool on)
{
    // The flag is changed in a copy, so that SetCharTypes can still compare the new period flag
    // with the old one in FType.
    SetCharTypes(TCharTypes(FType.CharTypes).setFlag(member, on));
}

void ValueTypeChange::FitDecimalLimits(qsizetype wholeLength)
{
    SetMaxLength(wholeLength);
    SetCharType(ctMinus, FType.MinValue < 0);
    // One place is for the period: a whole length of 9 with 2 decimals gives 12, and both lengths
    // end up in the list.
    if (FType.fpLength > 0)
        SetMaxLength(FMaxLength + 1 + FType.fpLength);
}

} // namespace Kivaro::SEdit
