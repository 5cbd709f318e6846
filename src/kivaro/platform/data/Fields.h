#pragma once

#include <kivaro/platform/data/TField.h>

#include <memory>

/// \file
/// The classes of field, each for a family of data types.
namespace Kivaro::Platform {

/// `ftString` and `ftWideString`.
class KIVARO_EXPORT TStringField : public TField
{
public:
    using TField::TField;
    Decimal AsDecimal() const override;
    TDateTime AsDateTime() const override;

protected:
    QVariant Converted(const QVariant& value) const override;
};

/// The integer types, `ftFloat`, `ftCurrency` and `ftBCD`. The last two keep their value as decimal text.
class KIVARO_EXPORT TNumericField : public TField
{
public:
    using TField::TField;
    QString AsString() const override;
    Decimal AsDecimal() const override;

protected:
    QVariant Converted(const QVariant& value) const override;
};

/// `ftDate`, `ftTime` and `ftDateTime`. It takes Qt's date and time types, a `TDateTime` or a text.
///
/// A `TDateTime` holds milliseconds. A text with finer digits, such as a server's "13:05:09.123456", keeps
/// them beside it, and so does a text with the offset of its time zone ("13:05:09.123-04"), so that a
/// condition on the value can still find its record: in the hour that the end of daylight saving time
/// repeats, the time alone names two moments. A text that names no time throws `EConvertError`.
class KIVARO_EXPORT TDateTimeField : public TField
{
public:
    using TField::TField;
    /// "2012/04/05 13:05:09", without the part that the type lacks, and without the time at midnight.
    QString AsString() const override;
    Decimal AsDecimal() const override { return AsDateTime(); }
    /// To the millisecond; finer digits are cut off.
    TDateTime AsDateTime() const override;
    /// The digits that follow the milliseconds: "456" for 13:05:09.123456. Mostly empty.
    QString FinerDigits() const;
    /// The offset from UTC that the value was read with: "-04" for 01:30:00-04. Mostly empty.
    QString ZoneOffset() const;

protected:
    QVariant Converted(const QVariant& value) const override;
};

/// `ftBytes` and `ftVarBytes`.
class KIVARO_EXPORT TBinaryField : public TField
{
public:
    using TField::TField;

protected:
    QVariant Converted(const QVariant& value) const override;
};

/// `ftBlob` and `ftMemo`.
class KIVARO_EXPORT TBlobField : public TField
{
public:
    using TField::TField;

protected:
    QVariant Converted(const QVariant& value) const override;
};

/// `ftBoolean`.
class KIVARO_EXPORT TBooleanField : public TField
{
public:
    using TField::TField;
    /// "True" or "False".
    QString AsString() const override;

protected:
    QVariant Converted(const QVariant& value) const override;
};

/// Reads a date or time in our own form, or as the "2012-04-05T13:05:09" of databases.
std::optional<TDateTime> ReadStoredDateTime(const QString& text);

/// The value that a date field keeps, whether as a `TDateTime` or as a text with finer digits.
TDateTime StoredDateTime(const QVariant& value);

/// A field of the class that stands for the definition's type.
std::unique_ptr<TField> CreateField(TDataSet& dataSet, int index, const TFieldDef& definition);

} // namespace Kivaro::Platform
