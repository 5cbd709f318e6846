// Controls with check marks: check boxes, radio buttons and check-list boxes.
#include <kivaro/binding/adapters/ControlAdapter.h>

#include <kivaro/platform/controls/TCheckListBox.h>
#include <kivaro/platform/controls/TRadioGroup.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/FieldText.h>
#include <kivaro/shared/PFault.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtEndian>

namespace Kivaro::Binding {

using namespace Platform;

namespace {

QAbstractButton* AsButton(QWidget* control)
{
    const bool checkable = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    return checkable ? static_cast<QAbstractButton*>(control) : nullptr;
}

class ButtonAdapter : public ControlAdapter
{
public:
    ButtonAdapter(QAbstractButton& button, const TDBFrontEndItem& item, QAbstractButton* namesake)
        : FButton(button), FItem(item), FNamesake(namesake)
    {
    }

    void Show(const FieldValue& value) override
    {
        const bool checked = IsChecked(value);
        ForceChecked(FButton, checked);
        if (FNamesake)
            ForceChecked(*FNamesake, checked);
    }

    QString Literal(const Literals& literals) override
    {
        const QString digit = QString::number(FButton.isChecked() ? 1 : 0);
        if (literals.Class() == FieldClass::String)
            return WritesCaption(FieldClass::String) ? literals.String(FButton.text()) : QuoteStr(digit);
        if (literals.Class() != FieldClass::Numeric)
            return {};
        if (!FButton.isChecked())
            return literals.NullOr(digit);
        return WritesCaption(FieldClass::Numeric) ? NumericCaption() : digit;
    }

    // A field holding 5 marks the button and leaves state 1. While the state stays 1, `Untouched`
    // holds and `Post` does not overwrite the 5 with a 1.
    std::optional<QString> State() const override { return QString::number(FButton.isChecked() ? 1 : 0); }

private:
    bool WritesCaption(FieldClass fieldClass) const
    {
        return FItem.IntegerType() != TDBFrontEndItem::itInteger &&
               (fieldClass == FieldClass::String || qobject_cast<QCheckBox*>(&FButton));
    }

    bool IsChecked(const FieldValue& value) const
    {
        if (WritesCaption(value.Class)) {
            if (value.Class == FieldClass::String)
                return !value.IsNull && value.PlainText == FButton.text();
            // Zero is left to the test below, so a box captioned 0 stays unmarked for a field of
            // 0.
            if (!value.Number.IsZero() && ReadNumber(FButton.text()) == value.Number)
                return true;
        }
        // Just the low eight bits count: 256 leaves the button unmarked, 257 and -1 mark it, and a
        // value without an integer counts as 0.
        return (value.Integer().value_or(0) & 0xFF) != 0;
    }

    /// The caption goes into the statement bare, so it must be nothing but a number.
    QString NumericCaption() const
    {
        // \A and \z hold the whole caption to the pattern, down to a trailing line break: -12.5
        // passes, while 1,000, +5, .5 and an empty caption throw.
        static const QRegularExpression number(QStringLiteral(R"(\A-?[0-9]+(\.[0-9]+)?\z)"));
        QString caption = FButton.text();
        if (!number.match(caption).hasMatch())
            throw PFault(
                QStringLiteral("%1のｷｬﾌﾟｼｮﾝ(%2)は数値ではありません。").arg(FItem.FieldName(), caption));
        return caption;
    }

    QAbstractButton& FButton;
    const TDBFrontEndItem& FItem;
    /// The button that names the field in its tool tip, which need not be the item's own.
    QAbstractButton* FNamesake;
};

/// Item i is bit i of a number, or bit i mod 8 of byte i div 8.
class CheckListAdapter : public ControlAdapter
{
public:
    explicit CheckListAdapter(TCheckListBox& list) : FList(list) {}

    void Show(const FieldValue& value) override
    {
        if (value.Class == FieldClass::Numeric) {
            QByteArray mask(MaskBytes, '\0');
            // Little-endian order puts bit i into byte i / 8 on every platform: 258 becomes the
            // bytes 2, 1, 0 and so on, which marks items 1 and 8.
            qToLittleEndian(value.Integer().value_or(0), mask.data());
            // Items from 64 on have no bit in the number and keep the marks they had.
            ShowMarks(mask, qMin(FList.count(), MaskBytes * 8));
        } else if (IsBinaryText(TrimmedView(value.PlainText))) {
            // Trimmed first, as for the test above, so that `sliced` takes off the two-character
            // prefix and not leading blanks.
            ShowMarks(QByteArray::fromHex(Trim(value.PlainText).sliced(2).toLatin1()), FList.count());
        } else {
            ShowMarks(value.Bytes, FList.count());
        }
    }

    QString Literal(const Literals& literals) override
    {
        // The empty literal keeps a list without items from writing 0 over the column, as
        // `AssignmentLines` adds no line for it.
        if (FList.count() == 0)
            return {};
        switch (literals.Class()) {
        case FieldClass::String:
            return QuoteStr(BytesToText(Marks()));
        case FieldClass::Numeric:
            // Padding gives qFromLittleEndian the eight bytes it reads, since ten items fill only
            // two. From a longer list it takes the first eight.
            return QString::number(
                qFromLittleEndian<qint64>(Marks().leftJustified(MaskBytes, '\0').constData()));
        case FieldClass::Binary:
        case FieldClass::Blob:
            return BytesToText(Marks());
        default:
            return {};
        }
    }

    // The marks alone, not the field's value: 9 in a list of three items shows as item 0, and
    // until a mark changes `Untouched` keeps `Post` from cutting it to 1.
    std::optional<QString> State() const override { return BytesToText(Marks()); }

private:
    static constexpr int MaskBytes = sizeof(qint64);

    void ShowMarks(const QByteArray& bytes, int count)
    {
        // Item 10 is bit 2 of byte 1. Bytes that are missing count as unmarked, so a short value
        // clears the rest.
        for (int i = 0; i < count; ++i)
            FList.SetChecked(i, i / 8 < bytes.size() && (bytes[i / 8] & (1 << i % 8)) != 0);
    }

    QByteArray Marks() const
    {
        QByteArray bytes((FList.count() + 7) / 8, '\0');
        for (int i = 0; i < FList.count(); ++i) {
            if (FList.Checked(i))
                bytes[i / 8] = static_cast<char>(bytes[i / 8] | (1 << i % 8));
        }
        return bytes;
    }

    TCheckListBox& FList;
};

} // namespace

std::unique_ptr<ControlAdapter> CreateButtonAdapter(QWidget* control, const TDBFrontEndItem& item,
                                                    QWidget* namesake)
{
    // A namesake that is neither a check box nor a radio button becomes null and gets no mark.
    if (QAbstractButton* button = AsButton(control))
        return std::make_unique<ButtonAdapter>(*button, item, AsButton(namesake));
    if (auto* list = qobject_cast<TCheckListBox*>(control))
        return std::make_unique<CheckListAdapter>(*list);
    return nullptr;
}

} // namespace Kivaro::Binding
