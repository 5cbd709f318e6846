#pragma once

#include <kivaro/shared/KvTypeDef.h>

#include <QList>
#include <QString>

namespace Kivaro::SEdit {

/// The settings of an edit that say what its text means and which texts are valid.
struct ValueType {
    TNumericType NumericType = ntDontCare;
    TCharTypes CharTypes = ctPeriod | ctMinus | ctConmma | ctQuoted | ctDQuoted;
    int fpLength = 0;
    qint64 MaxValue = 0;
    qint64 MinValue = 0;
    bool Need = false;
    bool ZeroDisp = false;
    bool IntegerResult = false;
    bool LocalSQLDate = false;
    bool SupressConmma = true;

    bool IsInteger() const { return NumericType == ntInteger || NumericType == ntZeroFillInteger; }
    bool IsDecimal() const { return NumericType == ntExtend || NumericType == ntCurrency; }
    bool IsNumeric() const { return IsInteger() || IsDecimal(); }
    /// A number that is a quantity and may have separators, as opposed to a zero-filled code.
    bool IsAmount() const { return NumericType == ntInteger || IsDecimal(); }
    bool IsDate() const { return NumericType == ntDateym || NumericType == ntDateymd; }
    bool IsTime() const { return NumericType == ntTimehm || NumericType == ntTimehms; }
    bool IsDateTime() const { return IsDate() || IsTime(); }

    /// How a date or time of this type is written; empty for the other types.
    QStringView DateTimePattern() const;
};

/// Changes one setting of a ValueType and brings the others in line with it.
///
/// While a form loads, the type arrives after the settings that depend on it, so they are taken on trust.
class ValueTypeChange
{
public:
    ValueTypeChange(ValueType& type, int maxLength, bool loading);

    void SetNumericType(TNumericType value);
    void SetCharTypes(TCharTypes value);
    void SetfpLength(int value);
    void SetMaxValue(qint64 value);
    void SetMinValue(qint64 value);

    /// The values that the edit's `MaxLength` is to take, in turn.
    const QList<int>& MaxLengths() const { return FMaxLengths; }
    /// Why a limit was not taken as given, for the user; empty when it was.
    const QString& Complaint() const { return FComplaint; }

private:
    void SetMaxLength(qsizetype value);
    void SetCharType(TCharType member, bool on);
    void FitDecimalLimits(qsizetype wholeLength);

    ValueType& FType;
    int FMaxLength;
    bool FLoading;
    QList<int> FMaxLengths;
    QString FComplaint;
};

} // namespace Kivaro::SEdit
