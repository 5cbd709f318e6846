#pragma once

#include <kivaro/input/ChainedControl.h>
#include <kivaro/input/PanelField.h>
#include <kivaro/input/logic/Reading.h>
#include <kivaro/input/logic/TypedValues.h>
#include <kivaro/platform/controls/TCustomEdit.h>
#include <kivaro/platform/data/TDataSet.h>
#include <kivaro/shared/Tags.h>

namespace Kivaro {

/// An edit that holds a typed value. TSEdit is the one to put on a form.
///
/// It admits only the keys that its `NumericType` has a use for. When the focus leaves, it formats the
/// text and checks it; an invalid text raises `OnEditError` and keeps the focus. A valid one is committed:
/// it becomes the `CancelBuff`, which Esc brings back.
///
/// ```cpp
/// price->SetNumericType(ntCurrency);
/// price->SetfpLength(2);
/// price->SetMaxValue(999999);    // a numeric edit needs its limits: both start at 0
/// price->SetAsFloat(1234.5);     // shows 1,234.50
/// ```
///
/// The focus chain is described at ChainedControl, colours and layout at PanelField.
class KIVARO_EXPORT TCEdit : public Platform::TCustomEdit,
                             public ChainedControl,
                             public PanelField,
                             public Tags<qlonglong>
{
    Q_OBJECT
    Q_PROPERTY(QColor ActiveColor READ ActiveColor WRITE SetActiveColor)
    Q_PROPERTY(Kivaro::Platform::TAlignment Alignment READ Alignment WRITE SetAlignment)
    // QVariant knows neither long double nor our amounts: through the meta-object both travel as double.
    Q_PROPERTY(
        double AsCurrency READ CurrencyAsDouble WRITE SetCurrencyAsDouble STORED false DESIGNABLE false)
    Q_PROPERTY(double AsDateTime READ AsDateTime WRITE SetAsDateTime STORED false DESIGNABLE false)
    Q_PROPERTY(double AsFloat READ AsFloat WRITE SetAsFloat STORED false DESIGNABLE false)
    Q_PROPERTY(qlonglong AsInteger READ AsInteger WRITE SetAsInteger STORED false DESIGNABLE false)
    Q_PROPERTY(QString AsString READ AsString WRITE SetAsString STORED false DESIGNABLE false)
    Q_PROPERTY(Kivaro::Platform::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Kivaro::TCharTypes CharTypes READ CharTypes WRITE SetCharTypes)
    Q_PROPERTY(QString DataSet READ DataSetName WRITE SetDataSetName)
    Q_PROPERTY(QColor DisabledColor READ DisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(Kivaro::TErrorType ErrorType READ ErrorType STORED false)
    Q_PROPERTY(Kivaro::TExitKeys ExitKeys READ ExitKeys WRITE SetExitKeys)
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(bool FirstPressClear READ FirstPressClear WRITE SetFirstPressClear)
    Q_PROPERTY(int fpLength READ fpLength WRITE SetfpLength)
    Q_PROPERTY(QColor InActiveColor READ InActiveColor WRITE SetInActiveColor)
    Q_PROPERTY(bool IntegerResult READ IntegerResult WRITE SetIntegerResult)
    Q_PROPERTY(bool IsDateTime READ IsDateTime STORED false)
    Q_PROPERTY(bool IsNull READ IsNull STORED false)
    Q_PROPERTY(bool IsNumeric READ IsNumeric STORED false)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(qlonglong MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(qlonglong MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(bool MoveFullChar READ MoveFullChar WRITE SetMoveFullChar)
    Q_PROPERTY(Kivaro::TMoveKey MoveFwdTab READ MoveFwdTab WRITE SetMoveFwdTab)
    Q_PROPERTY(Kivaro::TMoveKey MoveReturn READ MoveReturn WRITE SetMoveReturn)
    Q_PROPERTY(Kivaro::TMoveKey MoveRevTab READ MoveRevTab WRITE SetMoveRevTab)
    Q_PROPERTY(QString mvDown READ mvDownName WRITE SetmvDownName)
    Q_PROPERTY(QString mvLeft READ mvLeftName WRITE SetmvLeftName)
    Q_PROPERTY(QString mvRight READ mvRightName WRITE SetmvRightName)
    Q_PROPERTY(QString mvUp READ mvUpName WRITE SetmvUpName)
    Q_PROPERTY(bool Need READ Need WRITE SetNeed)
    Q_PROPERTY(Kivaro::TNumericType NumericType READ NumericType WRITE SetNumericType)
    Q_PROPERTY(bool SupressConmma READ SupressConmma WRITE SetSupressConmma)
    Q_PROPERTY(bool LocalSQLDate READ LocalSQLDate WRITE SetLocalSQLDate)
    Q_PROPERTY(int RequiredHeight READ RequiredHeight STORED false)
    Q_PROPERTY(int RequiredWidth READ RequiredWidth STORED false)
    Q_PROPERTY(bool ReturnNext READ ReturnNext WRITE SetReturnNext)
    Q_PROPERTY(bool RuntimeThemes READ RuntimeThemes STORED false)
    KIVARO_TAG_PROPERTIES(qlonglong)
    Q_PROPERTY(bool Themed READ Themed STORED false)
    Q_PROPERTY(bool ZeroDisp READ ZeroDisp WRITE SetZeroDisp)
    Q_PROPERTY(int DisplayWidth READ DisplayWidth WRITE SetDisplayWidth)
    Q_PROPERTY(bool FitToParent READ FitToParent WRITE SetFitToParent)
    Q_PROPERTY(Kivaro::THorizontalAlign HorizontalAlign READ HorizontalAlign WRITE SetHorizontalAlign)
    Q_PROPERTY(Kivaro::TVerticalAlign VerticalAlign READ VerticalAlign WRITE SetVerticalAlign)
    Q_PROPERTY(QString CancelBuff READ CancelBuff WRITE SetCancelBuff STORED false DESIGNABLE false)

public:
    explicit TCEdit(QWidget* parent = nullptr);

    /// \name The type of the value
    /// These settings keep one another consistent, and `MaxLength`, which counts half-width units, follows
    /// them. Set the type first. A limit that contradicts the other is corrected with a message box.
    ///@{
    TNumericType NumericType() const { return FType.NumericType; }
    void SetNumericType(TNumericType value);
    /// The signs admitted besides digits. `ctConmma` also turns thousands separators on.
    TCharTypes CharTypes() const { return FType.CharTypes; }
    void SetCharTypes(TCharTypes value);
    /// The number of decimals of `ntExtend` and `ntCurrency`, 0 to 10.
    int fpLength() const { return FType.fpLength; }
    void SetfpLength(int value);
    qint64 MaxValue() const { return FType.MaxValue; }
    void SetMaxValue(qint64 value);
    qint64 MinValue() const { return FType.MinValue; }
    void SetMinValue(qint64 value);
    /// Whether a typed edit refuses to be left empty.
    bool Need() const { return FType.Need; }
    void SetNeed(bool value) { FType.Need = value; }
    /// Whether a zero is shown. Without it, zero and empty are the same.
    bool ZeroDisp() const { return FType.ZeroDisp; }
    void SetZeroDisp(bool value) { FType.ZeroDisp = value; }

    bool IsNumeric() const { return FType.IsNumeric(); }
    bool IsDateTime() const { return FType.IsDateTime(); }
    bool IsNull() const;
    ///@}

    /// \name Validation and commit
    ///@{
    /// Formats and checks the text of `edt`. Formatting cannot fail, so `flag`, which asks to be told
    /// of that, has no effect on the result.
    static TErrorType SetFormat(TCEdit* edt, bool flag);
    /// What the last exit or commit found.
    TErrorType ErrorType() const { return FErrorType; }
    /// The committed text; for a number without its separators.
    QString CancelBuff() const;
    void SetCancelBuff(const QString& value) { FCancelBuff = value; }
    /// Brings the committed text back.
    void GetCancel();
    /// Formats and commits this edit and every control of its chain.
    void Update();
    /// Sets a different text and commits it with `Update`. Qt's `setText` does not commit.
    void SetText(const QString& value);
    /// Empties the text and the committed text.
    void Clear();
    ///@}

    /// \name The value
    /// Each setter commits. A value that the type cannot take is ignored. Through `property` and
    /// `setProperty` an amount is a `double`, which keeps 15 digits; `AsString` keeps them all.
    ///@{
    /// Formats the edit and gives its text in the form for exchange; empty when it is invalid.
    QString AsString();
    /// An invalid text brings the committed one back.
    void SetAsString(const QString& value);
    Platform::Extended AsFloat() const;
    void SetAsFloat(Platform::Extended value);
    Platform::Currency AsCurrency() const;
    void SetAsCurrency(Platform::Currency value);
    qint64 AsInteger() const;
    void SetAsInteger(qint64 value);
    /// An empty date reads as 1900-01-01, and an edit of another type as -1.
    Platform::TDateTime AsDateTime() const;
    void SetAsDateTime(Platform::TDateTime value);

    QString GetAsString() { return AsString(); }
    Platform::Extended GetAsFloat() const { return AsFloat(); }
    Platform::Currency GetAsCurrency() const { return AsCurrency(); }
    qint64 GetAsInteger() const { return AsInteger(); }
    Platform::TDateTime GetAsDateTime() const { return AsDateTime(); }

    /// The number, with its plain text in `unFormat`; "Not Value Field" for an edit of another type.
    Platform::Currency GetCurrency(QString& unFormat) const;
    Platform::Extended GetFloat(QString& unFormat) const;
    /// As `GetFloat`, rounded as `unFormat` says on the way in: "ROUND" (the default), "ROUNDUP", "TRUNC".
    qint64 GetInteger(QString& unFormat) const;
    /// The date or time, with its text in `unFormat`; "Invalid Format" for an edit of another type.
    Platform::TDateTime GetDate(QString& unFormat) const;

    /// Whether dates and times are exchanged as bare digits: 20120405.
    bool IntegerResult() const { return FType.IntegerResult; }
    void SetIntegerResult(bool value) { FType.IntegerResult = value; }
    /// Whether `AsString` gives a date as mm/dd/yyyy.
    bool LocalSQLDate() const { return FType.LocalSQLDate; }
    void SetLocalSQLDate(bool value) { FType.LocalSQLDate = value; }
    /// Whether `AsString` leaves out the thousands separators.
    bool SupressConmma() const { return FType.SupressConmma; }
    void SetSupressConmma(bool value) { FType.SupressConmma = value; }
    ///@}

    /// \name Loading from a dataset
    ///@{
    Platform::TDataSet* DataSet() const { return FDataSet.Get(this); }
    void SetDataSet(Platform::TDataSet* value) { FDataSet.Set(value); }
    /// The field that `SetDatabase` loads, and by which TDBFrontEnd finds the edit.
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& value) { FFieldName = value; }
    /// Loads and commits the field, or clears the edit when there is no open dataset. Returns the text.
    /// Throws `EDatabaseError` when the dataset has no such field.
    QString SetDatabase();
    ///@}

    /// \name Keys
    ///@{
    /// Whether the character that fills the edit moves the focus as Return does.
    bool MoveFullChar() const { return FMoveFullChar; }
    void SetMoveFullChar(bool value) { FMoveFullChar = value; }
    /// Whether the first character typed into a right-aligned edit replaces its text.
    bool FirstPressClear() const { return FFirstPressClear; }
    void SetFirstPressClear(bool value) { FFirstPressClear = value; }
    /// Whether `OnKeyDown` and `OnKeyUp` also get the keys that the edit has used.
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool value) { FKeyPreview = value; }
    ///@}

    /// \name Looks
    ///@{
    /// A right-aligned edit works like a calculator's display: the caret stays at the end, Left leaves
    /// and Delete clears. Changing the alignment turns `AutoSelect` off for right and on for the others.
    Platform::TAlignment Alignment() const;
    void SetAlignment(Platform::TAlignment value);
    Platform::TBorderStyle BorderStyle() const { return hasFrame() ? Platform::bsSingle : Platform::bsNone; }
    void SetBorderStyle(Platform::TBorderStyle value);
    /// Whether the border is the widget style's own, and not a plain line.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);
    /// Whether a borderless edit on a panel takes the height of its font.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    /// The width in half-width characters, on a panel or in a layout. While 0 it takes the next `MaxLength`.
    int DisplayWidth() const { return FDisplayWidth; }
    void SetDisplayWidth(int value);

    QSize sizeHint() const override;
    ///@}

Q_SIGNALS:
    /// The text was refused on leaving; `ErrorType` says why.
    void OnEditError(QObject* Sender);
    /// The edit is being left with a new, valid value.
    void OnModified(QObject* Sender);
    /// Follows `OnModified`. Setting `Accept` to false keeps the focus and the committed text. Connect it
    /// directly: a queued connection never runs the handler.
    void OnModifyEx(QObject* Sender, bool& Accept);
    /// A key has moved the focus away, or an arrow has found no neighbour. See TMoveDirection.
    void OnMove(QObject* Sender, quint16 Direction);
    /// The input method has committed a text whose reading, in half-width katakana, is `Value`.
    void OnCompositionStr(QObject* Sender, const QString& Value);

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(char32_t& key) override;
    void KeyUp(int& key, Qt::KeyboardModifiers shift) override;
    bool WantsTab(Qt::KeyboardModifiers shift) const override;
    bool MovesOnRelease(int key, Qt::KeyboardModifiers shift) const override;
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;
    void DoEnter() override;
    void DoExit() override;
    void Change() override;
    void DoSetMaxLength(int value) override;
    void Loaded() override { UpdateBounds(); }
    bool Dispatch(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QString KeysOf(const QString& text) const override;
    bool HoldsValue() const override { return NumericType() != ntDontCare; }
    bool MayDrop(char32_t key) const override;
    void BeginText() override { FZeroBeforeText = FZeroForEmpty; }
    void EndText(bool refused) override;

private:
    void Commit(bool isOrigin) override;
    bool HoldsFocus() const override { return Focused(); }
    void Revalidate() override { Reenter(); }
    Layout LayOut(const SEdit::Axis& across, const SEdit::Axis& down) const override;
    int FrameSizeOf(const QWidget& control) const override;
    void LaidOut() override { ColorPanel(); }
    void ApplyColor(const QColor& color) override { SetColor(color); }

    QString DataSetName() const { return FDataSet.Name(); }
    void SetDataSetName(const QString& name) { FDataSet.SetName(name); }
    double CurrencyAsDouble() const { return static_cast<double>(AsCurrency().ToFloat()); }
    void SetCurrencyAsDouble(double value);

    template <class Value>
    void ChangeType(void (SEdit::ValueTypeChange::*setter)(Value), Value value);
    TErrorType ApplyFormat(const QString& committed);
    void Write(const SEdit::Written& written);
    void ShowText(const QString& value);
    void ShowUncut(const QString& value);
    void ShowForEditing(const QString& number);
    bool CutToMaxLength();
    bool IsRightAligned() const { return Alignment() == Platform::taRightJustify; }
    void KeepCaretAtEnd();
    int FrameSize() const;
    int WidthForDisplay() const;

    void BeginEditing(bool afterRefusal);
    bool AcceptExit();
    void TakeActiveColor();

    void ReturnKey(int& key);
    void EscapeKey();
    void DeleteKey(int& key);
    void ArrowKey(int& key, Qt::KeyboardModifiers shift);
    void CheckChr(const QString& text, char32_t& key);
    bool ClearOnFirstPress();
    void ReplaceZeroForEmpty();
    int WidthWith(char32_t key) const;
    void LeaveFullField();

    SEdit::ValueType FType;
    SEdit::Reading FReading;
    Platform::Reference<Platform::TDataSet> FDataSet;
    QString FFieldName;
    QString FCancelBuff;
    /// The text as the last change left it.
    QString FTextBefore;
    TErrorType FErrorType = erNone;
    int FDisplayWidth = 0;
    bool FAutoSize = true;
    bool FCtl3D = true;
    bool FMoveFullChar = false;
    bool FFirstPressClear = false;
    bool FKeyPreview = false;
    bool FWritingUncut = false;
    /// The text is a "0" that stands for an empty value while it is edited.
    bool FZeroForEmpty = false;
    /// `FZeroForEmpty` before text that arrived whole was typed.
    bool FZeroBeforeText = false;
    /// An exit has begun and has not been accepted.
    bool FExitUnsettled = false;
    /// Entered to be edited, and not only passed through or rested on.
    bool FEditing = false;
};

} // namespace Kivaro
