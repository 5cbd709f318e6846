#pragma once

#include <kivaro/platform/conversions/Decimal.h>
#include <kivaro/shared/KvTypeDef.h>

#include <QString>

namespace Kivaro::SDBGrid {

/// The settings of a column that decide what its cells may hold, and the rules that keep them consistent.
struct KIVARO_EXPORT ColumnFormat {
    static constexpr int MostDecimals = 10;

    TSNumericType NumericType = ntgDontCare;
    TSCharTypes CharTypes = ctgPeriod | ctgMinus | ctgConmma | ctgQuoted | ctgDQuoted;
    int fpLength = 0;
    int MaxLength = 0;
    Platform::Extended MinValue = 0;
    Platform::Extended MaxValue = 0;
    bool ZeroDisp = false;

    bool IsNumeric() const { return NumericType >= ntgInteger && NumericType <= ntgCurrency; }
    /// A numeric type that may have thousands separators.
    bool IsAmount() const { return IsNumeric() && NumericType != ntgZeroFillInteger; }
    bool IsDecimal() const { return NumericType == ntgExtend || NumericType == ntgCurrency; }
    bool IsDate() const { return NumericType == ntgDateym || NumericType == ntgDateymd; }
    bool IsTime() const { return NumericType == ntgTimehm || NumericType == ntgTimehms; }

    void SetNumericType(TSNumericType type);
    void SetCharTypes(TSCharTypes types);
    void SetfpLength(int decimals);
    /// These two return the message that tells why a limit was not taken, or nothing.
    [[nodiscard]] QString SetMaxValue(Platform::Extended value, bool designing);
    [[nodiscard]] QString SetMinValue(Platform::Extended value, bool designing);

private:
    void ResetLimits(TSNumericType type);
    void Admit(TSCharType type, bool admitted);
    QString ObjectionTo(Platform::Extended limit, bool designing) const;
    void FollowDecimalLimits();
};

} // namespace Kivaro::SDBGrid
