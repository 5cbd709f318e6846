// Edits, labels, panels and memos.
#include <kivaro/binding/adapters/ControlAdapter.h>

#include <kivaro/binding/logic/SqlText.h>
#include <kivaro/input/TCEdit.h>
#include <kivaro/platform/controls/TPanel.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Kivaro::Binding {

namespace {

// Works with an edit that has its own idea of numbers and dates. Values go in and out in the
// edit's own type where field and edit agree, and as text otherwise. The item is held by reference
// and must outlive the adapter.
class TypedEditAdapter : public TextAdapter
{
public:
    TypedEditAdapter(TCEdit& edit, const TDBFrontEndItem& item) : FEdit(edit), FItem(item) {}

    QString Text() const override
    {
        QString text = FEdit.AsString();
        // An empty value from an edit that is not null means that something stands there which it
        // cannot read. The message quotes the visible text, since `AsString` has none to offer.
        if (text.isEmpty() && !FEdit.IsNull())
            RefuseInvalidText(FItem, FEdit.text());
        return text;
    }

    void SetText(const QString& text) override
    {
        // The edit answers a text that it rejects by bringing the committed one back.
        FEdit.SetCancelBuff({});
        FEdit.SetAsString(text);
    }

    void Show(const FieldValue& value) override
    {
        const bool isNumber = value.Class == FieldClass::Numeric;
        // The order matters: a number goes to a numeric edit as it is, and to a date edit as a
        // date's digits. What is left, such as a null date or a string field, ends in `SetText`.
        if (isNumber && FEdit.IsNumeric()) {
            FEdit.SetAsFloat(value.Number.ToFloat());
        } else if (isNumber && FEdit.IsDateTime()) {
            FEdit.Clear(); // it ignores a number that has not the digits of a date
            FEdit.SetAsFloat(value.Number.ToFloat());
        } else if (FEdit.IsDateTime() && value.ShowsAsDateTime(IsTime())) {
            FEdit.SetAsDateTime(value.DateTime);
        } else {
            SetText(value.Text);
        }
    }

    QString Literal(const Literals& literals) override
    {
        // Read first even where the text itself is not used: `Text` throws on an invalid entry, so
        // the typed reads below see only an accepted one.
        const QString text = Text();
        if (FEdit.IsDateTime() && !text.isEmpty()) {
            // The counterpart of `SetAsFloat` in `Show`: a numeric field gets the date back as the
            // number that the edit makes of it.
            if (literals.Class() == FieldClass::Numeric)
                return literals.NumberOrNull(FEdit.AsFloat());
            if (literals.Class() == FieldClass::DateTime)
                return literals.DateOf(FEdit.AsDateTime());
        }
        return literals.OfText(text);
    }

    std::optional<QString> State() const override
    {
        // Uses the visible text and not `Text()`, so that watching for changes does not throw
        // while an entry is invalid.
        return FEdit.IsNumeric() ? NumberState(FEdit.text()) : FEdit.text();
    }

private:
    bool IsTime() const { return FEdit.NumericType() == ntTimehm || FEdit.NumericType() == ntTimehms; }

    TCEdit& FEdit;
    const TDBFrontEndItem& FItem;
};

class LineEditAdapter : public TextAdapter
{
public:
    explicit LineEditAdapter(QLineEdit& edit) : FEdit(edit) {}

    QString Text() const override { return FEdit.text(); }
    void SetText(const QString& text) override { FEdit.setText(text); }

private:
    QLineEdit& FEdit;
};

class LabelAdapter : public TextAdapter
{
public:
    explicit LabelAdapter(QLabel& label) : FLabel(label) {}

    QString Text() const override { return FLabel.text(); }
    // Only a label left on `Qt::AutoText` is switched. One that was set to rich text on purpose
    // keeps its format and interprets the value.
    void SetText(const QString& text) override
    {
        // What a record holds is no markup, however it looks.
        if (FLabel.textFormat() == Qt::AutoText)
            FLabel.setTextFormat(Qt::PlainText);
        FLabel.setText(text);
    }

private:
    QLabel& FLabel;
};

class PanelAdapter : public TextAdapter
{
public:
    explicit PanelAdapter(Platform::TPanel& panel) : FPanel(panel) {}

    QString Text() const override { return FPanel.Caption(); }
    void SetText(const QString& text) override { FPanel.SetCaption(text); }

private:
    Platform::TPanel& FPanel;
};

// A template, because `QPlainTextEdit` and `QTextEdit` share no base class that offers `document`
// and `setPlainText`.
template <class Memo>
class MemoAdapter : public TextAdapter
{
public:
    explicit MemoAdapter(Memo& memo) : FMemo(memo) {}

    QString Text() const override
    {
        // toPlainText would also turn no-break spaces into blanks. A memo's lines end in CR LF, like the
        // text that it is given.
        QString text = FMemo.document()->toRawText();
        // Qt's raw text marks the end of a paragraph and a line break within one by different
        // characters. Both become CR LF, so the lines "a" and "b" give "a\r\nb", which
        // `Literals::String` later stores with a single break character.
        return text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"))
            .replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    }

    // In a `QTextEdit`, `setPlainText` also keeps a value that looks like HTML from being
    // interpreted.
    void SetText(const QString& text) override { FMemo.setPlainText(text); }

    QString Literal(const Literals& literals) override
    {
        // Blanks and line ends around the text belong to a string field's value. Around a number
        // or a date they would only hinder the reading, so they go.
        return literals.OfText(literals.Class() == FieldClass::String ? Text() : TrimFull(Text()));
    }

private:
    Memo& FMemo;
};

} // namespace

// The typed edit is asked for before `QLineEdit`, so a control that is both gets the adapter that
// knows numbers and dates. A null control fails every cast and gives null. `SplitAdapter` relies
// on null for a piece that holds no text.
std::unique_ptr<TextAdapter> CreateTextAdapter(QWidget* control, const TDBFrontEndItem& item)
{
    if (auto* edit = qobject_cast<TCEdit*>(control))
        return std::make_unique<TypedEditAdapter>(*edit, item);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return std::make_unique<LineEditAdapter>(*edit);
    if (auto* label = qobject_cast<QLabel*>(control))
        return std::make_unique<LabelAdapter>(*label);
    if (auto* panel = qobject_cast<Platform::TPanel*>(control))
        return std::make_unique<PanelAdapter>(*panel);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        return std::make_unique<MemoAdapter<QPlainTextEdit>>(*memo);
    if (auto* memo = qobject_cast<QTextEdit*>(control))
        return std::make_unique<MemoAdapter<QTextEdit>>(*memo);
    return nullptr;
}

} // namespace Kivaro::Binding
