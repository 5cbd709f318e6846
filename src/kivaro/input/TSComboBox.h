#pragma once

#include <kivaro/input/ChainedControl.h>
#include <kivaro/input/PanelField.h>
#include <kivaro/input/TCstomComboBox.h>
#include <kivaro/shared/Tags.h>

namespace Kivaro {

/// A combo box that is a member of a focus chain, like TSEdit.
///
/// Up and Down move the focus, so the list has other keys: Ctrl+Down or Ctrl+Up opens and closes it, and
/// Shift+Down and Shift+Up step through the items. Choosing an item moves the focus on as Return does.
///
/// ```cpp
/// payment->SetStyle(Platform::csDropDownList);
/// payment->addItems({"現金", "振込"});
/// payment->SetmvRight(remarks);
/// ```
///
/// The focus chain is described at ChainedControl, colours and layout at PanelField.
class KIVARO_EXPORT TSComboBox : public TCstomComboBox,
                                 public ChainedControl,
                                 public PanelField,
                                 public Tags<qlonglong>
{
    Q_OBJECT
    Q_PROPERTY(QColor ActiveColor READ ActiveColor WRITE SetActiveColor)
    Q_PROPERTY(QColor DisabledColor READ DisabledColor WRITE SetDisabledColor)
    Q_PROPERTY(Kivaro::TExitKeys ExitKeys READ ExitKeys WRITE SetExitKeys)
    Q_PROPERTY(QColor InActiveColor READ InActiveColor WRITE SetInActiveColor)
    Q_PROPERTY(bool ReturnNext READ ReturnNext WRITE SetReturnNext)
    Q_PROPERTY(QString mvLeft READ mvLeftName WRITE SetmvLeftName)
    Q_PROPERTY(QString mvRight READ mvRightName WRITE SetmvRightName)
    Q_PROPERTY(QString mvUp READ mvUpName WRITE SetmvUpName)
    Q_PROPERTY(QString mvDown READ mvDownName WRITE SetmvDownName)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(Kivaro::TMoveKey MoveFwdTab READ MoveFwdTab WRITE SetMoveFwdTab)
    Q_PROPERTY(Kivaro::TMoveKey MoveOnClick READ MoveOnClick WRITE SetMoveOnClick)
    Q_PROPERTY(Kivaro::TMoveKey MoveReturn READ MoveReturn WRITE SetMoveReturn)
    Q_PROPERTY(Kivaro::TMoveKey MoveRevTab READ MoveRevTab WRITE SetMoveRevTab)
    Q_PROPERTY(int RequiredHeight READ RequiredHeight STORED false)
    Q_PROPERTY(int RequiredWidth READ RequiredWidth STORED false)
    Q_PROPERTY(bool RuntimeThemes READ RuntimeThemes STORED false)
    Q_PROPERTY(bool Themed READ Themed STORED false)
    KIVARO_TAG_PROPERTIES(qlonglong)
    Q_PROPERTY(bool Flat READ Flat WRITE SetFlat)
    Q_PROPERTY(bool FitToParent READ FitToParent WRITE SetFitToParent)
    Q_PROPERTY(bool HideButton READ HideButton WRITE SetHideButton)
    Q_PROPERTY(Kivaro::THorizontalAlign HorizontalAlign READ HorizontalAlign WRITE SetHorizontalAlign)
    Q_PROPERTY(Kivaro::TVerticalAlign VerticalAlign READ VerticalAlign WRITE SetVerticalAlign)
    Q_PROPERTY(QString CancelBuff READ CancelBuff WRITE SetCancelBuff STORED false DESIGNABLE false)
    Q_PROPERTY(bool Modified READ Modified STORED false DESIGNABLE false)

public:
    explicit TSComboBox(QWidget* parent = nullptr);

    /// The committed text, which Esc brings back.
    QString CancelBuff() const { return FCancelBuff; }
    void SetCancelBuff(const QString& value) { FCancelBuff = value; }
    /// Whether this combo box, or the entry of its chain, has a text that is not committed.
    bool Modified() const;
    /// Commits this combo box and every control of its chain.
    void Update();
    /// Empties the text and the committed text. The items stay.
    void Clear();

    /// A read-only combo box takes no characters and passes the focus on.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value) { FReadOnly = value; }
    /// Only kept with the form: a choice from the list moves along `MoveReturn`.
    TMoveKey MoveOnClick() const { return FMoveOnClick; }
    void SetMoveOnClick(TMoveKey value) { FMoveOnClick = value; }

    /// Draws a plain frame around the text. With `FitToParent` the panel also hides the style's border.
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    /// With `FitToParent`, makes the panel too narrow to show the button.
    bool HideButton() const { return FHideButton; }
    void SetHideButton(bool value);

    /// While `DisplayWidth` is 0 it takes the new length too.
    void SetMaxLength(int value) override;
    void SetDisplayWidth(int value) override;

    QSize sizeHint() const override;

Q_SIGNALS:
    /// The combo box is being left with a new text.
    void OnModified(QObject* Sender);
    /// Follows `OnModified`. Setting `Accept` to false keeps the focus; the text is committed all the same.
    /// Connect it directly: a queued connection never runs the handler.
    void OnModifyEx(QObject* Sender, bool& Accept);
    /// The focus has moved away, or a move has found no neighbour. See TMoveDirection.
    void OnMove(QObject* Sender, quint16 Direction);

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(char32_t& key) override;
    void KeyUp(int& key, Qt::KeyboardModifiers shift) override;
    bool WantsTab(Qt::KeyboardModifiers shift) const override;
    bool MovesOnRelease(int key, Qt::KeyboardModifiers shift) const override;
    void Click() override;
    void DropDown() override;
    void DoEnter() override;
    void DoExit() override;
    void Loaded() override;
    bool Dispatch(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class FlatFrame;

    void Commit(bool /*isOrigin*/) override { FCancelBuff = Text(); }
    bool HoldsFocus() const override { return Focused(); }
    void Revalidate() override { Reenter(); }
    Layout LayOut(const SEdit::Axis& across, const SEdit::Axis& down) const override;
    int FrameSizeOf(const QWidget& control) const override;
    void ApplyColor(const QColor& color) override { SetColor(color); }

    SEdit::ComboLook Look() const;
    void ArrowKey(int& key, Qt::KeyboardModifiers shift);
    void WorkList(int& key, Qt::KeyboardModifiers shift);
    bool MoveAlongReturn();

    FlatFrame* FFrame = nullptr;
    QString FCancelBuff;
    TMoveKey FMoveOnClick = mkRight;
    bool FReadOnly = false;
    bool FFlat = false;
    bool FHideButton = false;
};

} // namespace Kivaro
