// Controls that offer a choice of one item: combo boxes, list boxes and radio groups.
#include <kivaro/binding/adapters/ControlAdapter.h>

#include <kivaro/platform/controls/TRadioGroup.h>
#include <kivaro/shared/Text.h>

#include <QComboBox>
#include <QListWidget>

namespace Kivaro::Binding {

namespace {

// Maps between values and item positions for the three kinds of list. A derived class supplies the
// item count, the item texts and the chosen index. `Show` then uses the searches from value to
// index, and `Literal` the way back through `ValueIn` or `NumberOfIndex`.
class ChoiceAdapter : public ControlAdapter
{
public:
    explicit ChoiceAdapter(const TDBFrontEndItem& item) : FItem(item) {}

    // The index is part of the state, so a move between two items of the same text still counts as
    // a change: "2:A" becomes "3:A". Without a choice the index is -1.
    std::optional<QString> State() const override { return QString::number(ItemIndex()) + u':' + Text(); }

protected:
    virtual int Count() const = 0;
    virtual QString ItemText(int index) const = 0;
    virtual int ItemIndex() const = 0;
    // The test keeps -1 away from `ItemText`, which in the list box and the radio group needs an
    // existing index.
    virtual QString Text() const { return ItemIndex() < 0 ? QString() : ItemText(ItemIndex()); }

    /// The part of an item's text that stands for the value; nothing when the text lacks it.
    virtual std::optional<QString> ValueIn(const QString& text) const
    {
        if (!HoldsPairs())
            return text;
        // With "=" as the separator, the item "1=Open" stands for "Open" under `itValues` and for
        // "1" under `itValuesName`. An item "1" without a separator has no second piece, so `Find`
        // passes over it under `itValues`.
        const QStringList pieces = SplitText(text, FItem.ValuesSeparator());
        const int wanted = Is(TDBFrontEndItem::itValues) ? 1 : 0;
        return wanted < pieces.size() ? std::optional(pieces[wanted]) : std::nullopt;
    }

    bool Is(TDBFrontEndItem::TIntegerType type) const { return FItem.IntegerType() == type; }
    bool HoldsPairs() const { return Is(TDBFrontEndItem::itValues) || Is(TDBFrontEndItem::itValuesName); }
    // Both conditions count: a string field under `itItemIndex` is still matched by the items'
    // texts.
    bool GoesByIndex(FieldClass fieldClass) const
    {
        return Is(TDBFrontEndItem::itItemIndex) && fieldClass == FieldClass::Numeric;
    }

    /// The item that the value is the number of, or -1.
    int IndexByNumber(const FieldValue& value) const
    {
        // With an offset of 1 and three items, the numbers 1 to 3 give the indexes 0 to 2, while 0
        // and 4 give -1. The range is checked in 64 bits before the cast, so a huge number cannot
        // wrap round to a valid index.
        const std::optional<qint64> number = value.Integer();
        const qint64 first = FItem.IndexOffset();
        return number && *number >= first && *number < first + Count() ? static_cast<int>(*number - first)
                                                                       : -1;
    }

    // The inverse of `IndexByNumber`: index 2 with an offset of 1 gives "3". Without a choice the
    // result is one less than the offset, so callers test `ItemIndex` where that matters.
    QString NumberOfIndex() const { return QString::number(qint64{ItemIndex()} + FItem.IndexOffset()); }

    /// The first item that spells the value, or -1.
    int IndexByText(const FieldValue& value, Qt::CaseSensitivity sensitivity) const
    {
        // Each pass runs over the whole list before a looser one starts, so an exact match wins
        // over an earlier item that differs in case. With the items "a" and "A", the value "A"
        // finds the second.
        int index = Find([&](const QString& text) { return text == value.Text; });
        if (index < 0 && sensitivity == Qt::CaseInsensitive)
            index = Find([&](const QString& text) { return text.compare(value.Text, sensitivity) == 0; });
        // The display format need not write a number as the items do: "0", "01", "1.0".
        if (index < 0 && value.Class == FieldClass::Numeric && !value.IsNull)
            index = Find([&](const QString& text) { return ReadNumber(text) == value.Number; });
        return index;
    }

    /// The item of a combo box or list box that stands for the value, or -1.
    int IndexOf(const FieldValue& value) const
    {
        if (GoesByIndex(value.Class))
            return IndexByNumber(value);
        // The values in pairs are matched with their case, whereas plain item texts may differ in
        // case from the field.
        return IndexByText(value, HoldsPairs() ? Qt::CaseSensitive : Qt::CaseInsensitive);
    }

private:
    template <class Predicate>
    int Find(Predicate matches) const
    {
        // Among items of equal value the first one wins. An item from which `ValueIn` gets nothing
        // can never match, not even an empty value.
        for (int i = 0; i < Count(); ++i) {
            if (const std::optional<QString> text = ValueIn(ItemText(i)); text && matches(*text))
                return i;
        }
        return -1;
    }

    const TDBFrontEndItem& FItem;
};

// The visible text leads here, not Qt's index, because an editable combo box can hold a text that
// is none of its items.
class ComboBoxAdapter : public ChoiceAdapter
{
public:
    ComboBoxAdapter(QComboBox& combo, const TDBFrontEndItem& item) : ChoiceAdapter(item), FCombo(combo) {}

    void Show(const FieldValue& value) override
    {
        const bool takesAnyText = FCombo.isEditable() && !HoldsPairs() && !GoesByIndex(value.Class);
        // An editable box without pairs or numbering may show a value that is not in its list. The
        // index is then -1, but the text still appears.
        const int index = takesAnyText ? FCombo.findText(value.Text) : IndexOf(value);
        FCombo.setCurrentIndex(index);
        // This has to follow `setCurrentIndex`, which puts the item's own text into the edit and
        // would overwrite the value. For index -1 `itemText` is empty, so nothing of the previous
        // record stays.
        FCombo.setEditText(takesAnyText ? value.Text : ItemText(index));
    }

    QString Literal(const Literals& literals) override
    {
        const QString text = Text();
        if (literals.Class() == FieldClass::Numeric)
            return NumericLiteral(text, literals);
        if (literals.Class() == FieldClass::Blob || literals.Class() == FieldClass::Other)
            return {};

        // A typed text that matches no item is the value as it stands. An item that lacks the
        // wanted piece also falls back to its whole text.
        const QString value = ItemIndex() < 0 ? text : ValueIn(text).value_or(text);
        if (!value.isEmpty())
            return literals.OfText(value);
        // Only a string field can hold an empty text, so the other classes get null whatever the
        // settings say.
        return literals.Class() == FieldClass::String ? literals.NullOr(literals.String({}))
                                                      : Literals::Null();
    }

private:
    int Count() const override { return FCombo.count(); }
    QString ItemText(int index) const override { return FCombo.itemText(index); }
    QString Text() const override { return FCombo.currentText(); }

    /// Qt keeps its index while the user types another text.
    int ItemIndex() const override
    {
        const int index = FCombo.currentIndex();
        // The index is kept while its text still matches, which preserves the choice among items
        // of equal text. `findText` alone would turn the second of two equal items into the first.
        return ItemText(index) == Text() ? index : FCombo.findText(Text());
    }

    QString NumericLiteral(const QString& text, const Literals& literals) const
    {
        // Without a choice, the number offered to `NullOr` is the one before the first item's: 0
        // with an offset of 1.
        if (GoesByIndex(literals.Class()))
            return ItemIndex() < 0 ? literals.NullOr(NumberOfIndex()) : NumberOfIndex();
        if (!HoldsPairs())
            return literals.OfText(text);
        const std::optional<QString> value = text.isEmpty() ? std::nullopt : ValueIn(text);
        return value ? Literals::Number(ReadNumber(*value).value_or(0)) : QString();
    }

    QComboBox& FCombo;
};

class ListBoxAdapter : public ChoiceAdapter
{
public:
    ListBoxAdapter(QListWidget& list, const TDBFrontEndItem& item) : ChoiceAdapter(item), FList(list) {}

    void Show(const FieldValue& value) override
    {
        // `ClearAndSelect` also drops what was selected for the previous record in a list that
        // allows several selections. Index -1 leaves nothing selected.
        FList.setCurrentRow(IndexOf(value), QItemSelectionModel::ClearAndSelect);
    }

    QString Literal(const Literals& literals) override
    {
        if (literals.Class() == FieldClass::Blob || literals.Class() == FieldClass::Other)
            return {};
        // Has to come before the lines below, which need a chosen item for their number or text.
        if (ItemIndex() < 0)
            return literals.NullOr({});
        if (GoesByIndex(literals.Class()) && FList.selectionMode() == QAbstractItemView::SingleSelection)
            return NumberOfIndex();
        return literals.OfText(ValueIn(Text()).value_or(Text()));
    }

private:
    int Count() const override { return FList.count(); }
    QString ItemText(int index) const override { return FList.item(index)->text(); }

    /// Not simply the current row: a list that gets the focus makes its first row current without selecting
    /// it.
    int ItemIndex() const override
    {
        const QList<QListWidgetItem*> selected = FList.selectedItems();
        if (selected.isEmpty())
            return -1;
        // In a list with several selected items the current one counts if it is among them, or
        // else the first that Qt reports.
        return selected.contains(FList.currentItem()) ? FList.currentRow() : FList.row(selected.first());
    }

    QListWidget& FList;
};

/// With `itValues` the value is an item's whole text; otherwise it is the item's number.
class RadioGroupAdapter : public ChoiceAdapter
{
public:
    RadioGroupAdapter(Platform::TRadioGroup& group, const TDBFrontEndItem& item)
        : ChoiceAdapter(item), FGroup(group)
    {
    }

    void Show(const FieldValue& value) override
    {
        // `HoldsPairs` plays no part here: under `itValuesName` a radio group goes by number, like
        // every type other than `itValues`.
        const bool byText = Is(TDBFrontEndItem::itValues);
        FGroup.SetItemIndex(byText ? IndexByText(value, Qt::CaseSensitive) : IndexByNumber(value));
    }

    QString Literal(const Literals& literals) override
    {
        const bool isString = literals.Class() == FieldClass::String;
        if (!isString && literals.Class() != FieldClass::Numeric)
            return {};
        if (ItemIndex() < 0)
            return literals.NullOr({});
        if (Is(TDBFrontEndItem::itValues))
            return isString ? literals.String(Text()) : Literals::Number(ReadNumber(Text()).value_or(0));
        // A string field gets the number in quotes: index 2 with an offset of 1 gives '3'. Digits
        // contain no quote, so `QuoteStr` needs no escaping before it.
        return isString ? QuoteStr(NumberOfIndex()) : NumberOfIndex();
    }

private:
    int Count() const override { return static_cast<int>(FGroup.Items().size()); }
    QString ItemText(int index) const override { return FGroup.Items()[index]; }
    int ItemIndex() const override { return FGroup.ItemIndex(); }
    // Turns off the splitting of the base class, which would otherwise look for a second piece
    // under `itValues`.
    std::optional<QString> ValueIn(const QString& text) const override { return text; }

    Platform::TRadioGroup& FGroup;
};

} // namespace

std::unique_ptr<ControlAdapter> CreateListAdapter(QWidget* control, const TDBFrontEndItem& item)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return std::make_unique<ComboBoxAdapter>(*combo, item);
    if (auto* list = qobject_cast<QListWidget*>(control))
        return std::make_unique<ListBoxAdapter>(*list, item);
    if (auto* group = qobject_cast<Platform::TRadioGroup*>(control))
        return std::make_unique<RadioGroupAdapter>(*group, item);
    return nullptr;
}

} // namespace Kivaro::Binding
