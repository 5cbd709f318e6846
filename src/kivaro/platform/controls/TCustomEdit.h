#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/controls/InputMethod.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QClipboard>
#include <QLineEdit>

namespace Kivaro::Platform {

/// A QLineEdit that follows the key and focus protocol of WinControl. What an input method commits goes
/// through `KeyPress` like typed characters; text that is still being composed is left alone. When a
/// character moves the focus on, the rest of the commit goes on to the widget that has it now.
///
/// A paste, by keys or by the context menu, takes the first line of the clipboard's text, with each tab as
/// a blank. An edit that `HoldsValue` types it as it types a commit.
///
/// It publishes no properties, so that a descendant decides the order in which they are stored.
class KIVARO_EXPORT TCustomEdit : public WinControlOn<QLineEdit>
{
    Q_OBJECT
    KIVARO_MOUSE_EVENTS
    KIVARO_KEYBOARD_EVENTS

public:
    /// The start of the selection, or the caret. Setting it drops the selection.
    int SelStart() const;
    void SetSelStart(int value);
    int SelLength() const { return selectionLength(); }
    void SetSelLength(int value);

    /// Set when the user changes the text. Unlike `isModified`, it outlasts `setText`.
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }

    /// Whether the whole text is selected when the focus arrives other than by mouse.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }

    /// Whether the selection is dropped when the focus leaves.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value) { FHideSelection = value; }

    /// How many UTF-16 units the user may enter; 0 for no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);

    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);

    /// Closed or disabled, the input method stays out of the edit, and keys arrive as they are typed.
    TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode value);

    /// The background colour.
    QColor Color() const;
    void SetColor(const QColor& value);

Q_SIGNALS:
    /// The text has changed, by the user or by the program.
    void OnChange(QObject* Sender);

protected:
    explicit TCustomEdit(QWidget* parent);

    /// Raises `OnChange`.
    virtual void Change();
    /// Inside `Change`: whether it was the user who typed, pasted or deleted.
    bool ChangedByUser() const { return FChangedByUser; }
    /// Runs after `MaxLength` has changed.
    virtual void DoSetMaxLength(int /*value*/) {}

    /// Text that arrives whole, a commit of the input method or a paste, is typed as these keys.
    virtual QString KeysOf(const QString& text) const { return text; }
    /// Whether the edit holds a number, a date or a time. It then takes text that arrives whole entirely or
    /// not at all: when `KeyPress` drops a character that `MayDrop` does not allow, or the text does not
    /// fit, the edit is put back as it was.
    virtual bool HoldsValue() const { return false; }
    /// Whether text that arrives whole means the same without this character.
    virtual bool MayDrop(char32_t /*key*/) const { return true; }
    /// Text that arrives whole is typed between the two. When it has been `refused`, the edit has put its
    /// text back, and the control puts back what else it keeps.
    virtual void BeginText() {}
    virtual void EndText(bool /*refused*/) {}

    void FocusArrived(bool byMouse) override;
    bool DefaultHandler(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    using QLineEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void TextChanged();
    void ReportChange(bool byUser);
    void ShowComposition(QInputMethodEvent* event);
    void Paste(QClipboard::Mode mode);
    bool TypeText(const QString& arrived);
    bool TypeCharacter(char32_t character);
    void PassOn(const QString& rest, bool tookOne);

    Composition FComposition;
    int FMaxLength = 0;
    TEditCharCase FCharCase = ecNormal;
    TImeMode FImeMode = imDontCare;
    bool FModified = false;
    bool FAutoSelect = true;
    bool FHideSelection = true;
    bool FChangedByUser = false;
    bool FUserIsEditing = false;
    bool FInQtHandler = false;
    bool FChangeIsDue = false;
};

} // namespace Kivaro::Platform
