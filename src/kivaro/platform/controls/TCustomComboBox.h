#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QComboBox>
#include <QStyleOptionViewItem>

namespace Kivaro::Platform {

/// A QComboBox that follows the key and focus protocol of WinControl. It starts with an edit field and
/// with no item chosen, and what the user types never becomes an item.
class KIVARO_EXPORT TCustomComboBox : public WinControlOn<QComboBox>
{
    Q_OBJECT
    KIVARO_MOUSE_EVENTS
    KIVARO_KEYBOARD_EVENTS
    Q_PROPERTY(Kivaro::Platform::TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(Kivaro::Platform::TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)

public:
    /// Takes the place of `editable`.
    TComboBoxStyle Style() const;
    void SetStyle(TComboBoxStyle value);

    /// The text of the edit field, or else of the chosen item. Without an edit field, setting it chooses
    /// the item of that text, or none.
    QString Text() const { return currentText(); }
    void SetText(const QString& value);

    /// The chosen item; -1 when there is none or the user has typed another text.
    int ItemIndex() const;
    void SetItemIndex(int value);

    /// The selection in the edit field.
    int SelStart() const;
    int SelLength() const;
    void SetSelLength(int value);

    bool DroppedDown() const { return FDroppedDown; }
    void SetDroppedDown(bool value);
    /// How many items the open list shows at a time.
    int DropDownCount() const { return maxVisibleItems(); }
    void SetDropDownCount(int value) { setMaxVisibleItems(value); }

    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);

    /// The background colour.
    QColor Color() const;
    void SetColor(const QColor& value);

    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    /// The user has changed the text or chosen an item. A choice goes on to `OnSelect` and `OnClick`.
    void OnChange(QObject* Sender);
    void OnSelect(QObject* Sender);
    void OnDropDown(QObject* Sender);
    void OnCloseUp(QObject* Sender);
    /// Draws an item of the list, in the two owner-draw styles.
    void OnDrawItem(QObject* Sender, QPainter& Painter, int Index, const QStyleOptionViewItem& Option);
    /// Gives the height of an item, in the style `csOwnerDrawVariable`.
    void OnMeasureItem(QObject* Sender, int Index, int& Height);

protected:
    explicit TCustomComboBox(QWidget* parent);

    /// Limits how many UTF-16 units the user may enter; 0 for no limit.
    void LimitText(int maxLength);
    /// The width of the button that opens the list.
    int ButtonWidth() const;

    /// Raises `OnDropDown`, just before the list opens.
    virtual void DropDown();

    bool ClicksWithMouse() const override { return false; }
    void FocusArrived(bool byMouse) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    class ItemDelegate;

    void SetUpEditField();
    void Chosen();
    bool ListKey(const QKeyEvent& event);

    TComboBoxStyle FStyle = csDropDown;
    TEditCharCase FCharCase = ecNormal;
    int FTextLimit = 0;
    bool FDroppedDown = false;
    bool FLosingFocus = false;
};

} // namespace Kivaro::Platform
