#pragma once

#include <kivaro/platform/data/TField.h>

namespace Kivaro::Binding {

/// The classes of field that the binding tells apart. A missing field is of class `Other`.
enum class FieldClass { String, Numeric, DateTime, Binary, Blob, Other };

FieldClass ClassOf(const Platform::TField* field);

/// The display format that an item takes on from its field.
QString DefaultDisplayFormat(const Platform::TField& field);

/// How dates are written, in statements and where no display format says otherwise.
inline constexpr QStringView FullDateTimePattern = u"yyyy/mm/dd hh:nn:ss.zzz";

/// A line break as a text column stores it.
inline constexpr char16_t StoredLineBreak = u'\v';

/// A field's value on its way into a control.
struct FieldValue {
    /// A date before `threshold` gets no text. Throws `EConvertError` when the format does not fit.
    static FieldValue Of(const Platform::TField* field, const QString& displayFormat,
                         Platform::TDateTime threshold);

    /// The whole number that a numeric field holds or that a string field spells; 0 for any other class.
    std::optional<qint64> Integer() const;
    /// Whether there is something for a control made for dates, or for times. The threshold hides no time of
    /// day: such a control writes its time on day 0, and has to get it back.
    bool ShowsAsDateTime(bool asTime) const
    {
        return Class == FieldClass::DateTime && (asTime ? !IsNull : !Text.isEmpty());
    }

    FieldClass Class = FieldClass::Other;
    bool IsNull = true;
    /// For display.
    QString Text;
    /// A string field's text before any display format.
    QString PlainText;
    Platform::Decimal Number;
    Platform::TDateTime DateTime = 0;
    QByteArray Bytes;
};

} // namespace Kivaro::Binding
