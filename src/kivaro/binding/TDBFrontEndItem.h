#pragma once

#include <kivaro/platform/data/TField.h>
#include <kivaro/platform/forms/Reference.h>
#include <kivaro/platform/forms/TCollection.h>
#include <kivaro/shared/Tags.h>

#include <map>

namespace Kivaro {

class TDBFrontEnd;

namespace Binding {
class ControlAdapter;
}

/// Binds one field of a TDBFrontEnd's table to one control, and says how the value maps onto it.
///
/// ```cpp
/// #include <kivaro/input/SEdit.h>
/// TDBFrontEndItem* item = frontEnd->Items()->Add();
/// item->SetFieldName("PAYMENT");
/// item->SetControl(payment);    // a combo box with the items "現金=1", "振込=2"
/// item->SetIntegerType(TDBFrontEndItem::itValues);
/// ```
class KIVARO_EXPORT TDBFrontEndItem : public Platform::TCollectionItem, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(QString Control READ ControlName WRITE SetControlName)
    Q_PROPERTY(bool Different READ Different STORED false DESIGNABLE false)
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE SetDisplayFormat)
    Q_PROPERTY(bool FetchOnly READ FetchOnly WRITE SetFetchOnly)
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(int IndexOffset READ IndexOffset WRITE SetIndexOffset)
    Q_PROPERTY(Kivaro::TDBFrontEndItem::TIntegerType IntegerType READ IntegerType WRITE SetIntegerType)
    Q_PROPERTY(QString SQLString READ SQLString STORED false DESIGNABLE false)
    Q_PROPERTY(QString SQLStringNew READ SQLStringNew STORED false DESIGNABLE false)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool Unicode READ Unicode WRITE SetUnicode)
    Q_PROPERTY(bool Valid READ Valid STORED false DESIGNABLE false)
    Q_PROPERTY(QString ValuesSeparator READ ValuesSeparator WRITE SetValuesSeparator)
    Q_PROPERTY(bool ZeroAndNullIsNull READ ZeroAndNullIsNull WRITE SetZeroAndNullIsNull)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    KIVARO_TAG_PROPERTIES(int)

public:
    /// What stands for the value in a control that offers a choice.
    enum TIntegerType {
        itInteger,   ///< The control's text.
        itItemIndex, ///< The item's index plus `IndexOffset`.
        itValues,    ///< What follows the `ValuesSeparator` in the item: 2 for "振込=2".
        itValuesName ///< What precedes it.
    };
    Q_ENUM(TIntegerType)

    QWidget* Control() const { return FControl.Get(Owner()); }
    void SetControl(QWidget* control);

    const QString& FieldName() const { return FFieldName; }
    /// While the dataset is open, this also sets `Field`, and finds the control for an item that has none.
    void SetFieldName(const QString& name);

    /// The field of that name, while the dataset is open; else null.
    Platform::TField* Field() const;
    /// Takes the `DisplayFormat` that suits the field.
    void SetField(const Platform::TField* field);

    /// How `Fetch` shows the value: a pattern for `Format`, `FormatFloat` or `FormatDateTime`, by the
    /// field's class. In a date's pattern, `\r` and `\n` break the line.
    const QString& DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString& format) { FDisplayFormat = format; }

    /// Whether `Post` leaves the field alone.
    bool FetchOnly() const { return FFetchOnly; }
    void SetFetchOnly(bool fetchOnly) { FFetchOnly = fetchOnly; }

    /// The value that the first item of a list or radio group stands for.
    int IndexOffset() const { return FIndexOffset; }
    void SetIndexOffset(int offset) { FIndexOffset = offset; }

    TIntegerType IntegerType() const { return FIntegerType; }
    void SetIntegerType(TIntegerType type) { FIntegerType = type; }

    /// The item's name in the collection editor.
    const QString& Text() const { return FText; }
    void SetText(const QString& text) { FText = text; }

    /// Whether texts are written as N'...' also when the column is not declared for national characters.
    bool Unicode() const { return FUnicode; }
    void SetUnicode(bool unicode) { FUnicode = unicode; }

    /// The character between name and value in a list's items, and between the pieces of a split field.
    const QString& ValuesSeparator() const { return FValuesSeparator; }
    void SetValuesSeparator(const QString& separator) { FValuesSeparator = separator; }

    /// Whether zero, an empty text and no selection are written as null.
    bool ZeroAndNullIsNull() const { return FZeroAndNullIsNull; }
    void SetZeroAndNullIsNull(bool isNull) { FZeroAndNullIsNull = isNull; }

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    /// Whether the item has both its control and its field.
    bool Valid() const { return Field() && Control(); }
    /// The field's value in the current record as an SQL literal; empty when there is none.
    QString SQLString() const;
    /// The control's value as an SQL literal; empty when there is none. Throws `PFault` for a value that
    /// cannot be written.
    QString SQLStringNew() const;
    /// Whether the item is valid and the two literals differ.
    bool Different() const { return Valid() && SQLString() != SQLStringNew(); }

    QString GetDisplayName() const override;
    /// Takes every setting of another item.
    void Assign(const QObject* source) override;

private:
    friend class TDBFrontEnd;

    /// What a control held just after it had been given a field's value.
    struct Shown {
        QVariant Value;
        QString State;

        friend bool operator==(const Shown&, const Shown&) = default;
    };

    QString ControlName() const { return FControl.Name(); }
    void SetControlName(const QString& name) { FControl.SetName(name); }

    TDBFrontEnd* FrontEnd() const;
    /// Forgets what the field's name found.
    void ForgetFound();
    std::unique_ptr<Binding::ControlAdapter> Adapter(int row) const;
    void Fetch(int row);
    void FinishFetch();
    bool Untouched() const;
    std::optional<QString> LiteralToPost(bool inserting) const;

    Platform::Reference<QWidget> FControl;
    QString FDisplayFormat;
    QString FFieldName;
    QString FText;
    QString FValuesSeparator = QStringLiteral("=");
    TIntegerType FIntegerType = itInteger;
    int FIndexOffset = 0;
    int FTag = 0;
    bool FFetchOnly = false;
    bool FUnicode = false;
    bool FZeroAndNullIsNull = false;
    /// What the field's name found: `Field` in the dataset's fields of a serial, and the controls that name
    /// the field in the bound controls of another; 0 for none. Both are asked for several times a field
    /// whenever the form is filled or written.
    mutable Platform::TField* FFoundField = nullptr;
    mutable quint64 FFoundInFields = 0;
    mutable const QList<QPointer<QWidget>>* FGroup = nullptr;
    mutable quint64 FGroupInBound = 0;
    /// By grid row, as a grid holds many records at once. Mostly there is only row 0, and a map holds one
    /// entry in far less memory than a hash, which counts on a form of a thousand fields.
    std::map<int, Shown> FShown;
};

} // namespace Kivaro
