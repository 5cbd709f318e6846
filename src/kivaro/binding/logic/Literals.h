#pragma once

#include <kivaro/binding/logic/FieldValue.h>

namespace Kivaro::Binding {

/// `value` between apostrophes, with nothing inside it changed.
QString QuoteStr(const QString& value);

/// The number that a control shows, with thousands separators or without.
std::optional<Platform::Decimal> ReadNumber(QString text);

/// Whether `text` is "GETDATE()", in whatever case, which a date field takes as it stands.
bool IsCurrentTimeCall(const QString& text);

/// Writes values as SQL Server literals for one field. The empty text stands for "no literal": such a
/// column is left out of the statement.
class Literals
{
public:
    Literals(const Platform::TField& field, bool unicode, bool zeroAndNullIsNull);

    FieldClass Class() const { return FClass; }

    /// The field's own value.
    QString OfField() const;
    /// A control's text, read as the field's class demands. What is no number counts as 0; what is no date
    /// for a date field, or no "0x..." for a binary field, throws `PFault`.
    QString OfText(const QString& text) const;

    /// A text in apostrophes, whatever the field's class, with its line breaks in their stored form.
    QString String(QString text) const;
    static QString Number(const Platform::Decimal& value);
    QString NumberOrNull(const Platform::Decimal& value) const;
    /// `finerDigits` follow the milliseconds, and may end in the offset of a time zone.
    static QString Date(Platform::TDateTime value, QStringView finerDigits = {});
    /// A control's date. It has the zone's offset of the field's value, when it is at the same time.
    QString DateOf(Platform::TDateTime value) const;

    static QString Null() { return QStringLiteral("null"); }
    /// The literal for zero, empty or unselected: null if the item asks for that, else `otherwise`.
    QString NullOr(const QString& otherwise) const { return FZeroAndNullIsNull ? Null() : otherwise; }

private:
    QString AddNPrefix(const QString& literal) const;
    QString OfEmptyText() const;
    Platform::TDateTime ReadDate(const QString& text) const;
    QString Binary(const QString& text) const;

    const Platform::TField& FField;
    FieldClass FClass;
    bool FUnicode;
    bool FZeroAndNullIsNull;
};

} // namespace Kivaro::Binding
