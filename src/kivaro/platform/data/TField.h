#pragma once

#include <kivaro/platform/Exception.h>
#include <kivaro/platform/conversions/Dates.h>
#include <kivaro/platform/conversions/Decimal.h>
#include <kivaro/platform/data/TFieldDef.h>

#include <QVariant>

namespace Kivaro::Platform {

class TDataSet;

/// A dataset or a database refused what was asked of it.
class KIVARO_EXPORT EDatabaseError : public Exception
{
public:
    using Exception::Exception;
};

/// One field of a dataset's current record. It exists while the dataset is open.
///
/// ```cpp
/// #include <kivaro/platform/data/TDataSet.h>
/// const Extended total = orders.FieldByName("TOTAL")->AsFloat();
/// ```
///
/// A null value reads as empty or zero. A reading that makes no sense for the field's class throws
/// `EDatabaseError`, and a text that is not what was asked for throws `EConvertError`.
class KIVARO_EXPORT TField
{
    Q_DISABLE_COPY_MOVE(TField)

public:
    TField(TDataSet& dataSet, int index, TFieldDef definition);
    virtual ~TField();

    TDataSet* DataSet() const { return &FDataSet; }
    const QString& FieldName() const { return FDefinition.Name; }
    TFieldType DataType() const { return FDefinition.DataType; }
    int Size() const { return FDefinition.Size; }
    bool ReadOnly() const { return FDefinition.ReadOnly; }
    /// See `TFieldDef::WithoutOffset`.
    bool ArrivesWithoutOffset() const { return FDefinition.WithoutOffset; }

    /// A caption for the field, at first its name.
    const QString& DisplayLabel() const { return FDisplayLabel; }
    void SetDisplayLabel(const QString& label) { FDisplayLabel = label; }
    /// How a number or date would like to be shown: a `FormatFloat` mask or a `FormatDateTime` pattern.
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format) { FDisplayFormat = format; }

    bool IsNull() const { return !Value().isValid(); }
    virtual QString AsString() const;
    /// The number with every digit that the field holds.
    virtual Decimal AsDecimal() const;
    Extended AsFloat() const { return AsDecimal().ToFloat(); }
    virtual TDateTime AsDateTime() const;
    /// The bytes of a binary or blob field.
    QByteArray AsBytes() const { return Value().toByteArray(); }

    /// The value in the form that the field's class keeps it in; an invalid variant for null.
    const QVariant& Value() const;
    /// Converts and stores a value, while the dataset is editing. An invalid variant stores null.
    void SetValue(const QVariant& value);

protected:
    /// A value that is not null, in the form that this class keeps.
    virtual QVariant Converted(const QVariant& value) const = 0;

private:
    friend class TDataSet;

    TDataSet& FDataSet;
    int FIndex;
    TFieldDef FDefinition;
    QString FDisplayLabel;
    QString FDisplayFormat;
};

} // namespace Kivaro::Platform
