#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/controls/InputMethod.h>
#include <kivaro/platform/controls/ItemFinder.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QComboBox>
#include <QStyleOptionViewItem>

class QListView;

namespace Kivaro::Platform {

/// A QComboBox that follows the key and focus protocol of WinControl. It starts with an edit field and
/// with no item chosen, and what the user types never becomes an item.
class KIVARO_EXPORT TCustomComboBox : public WinControlOn<QComboBox>
{
    Q_OBJECT
    KIVARO_MOUSE_EVENTS
    KIVARO_KEYBOARD_EVENTS
    Q_PROPERTY(bool AutoComplete READ AutoComplete WRITE SetAutoComplete)
    Q_PROPERTY(bool AutoCloseUp READ AutoCloseUp WRITE SetAutoCloseUp)
    Q_PROPERTY(bool AutoDropDown READ AutoDropDown WRITE SetAutoDropDown)
    Q_PROPERTY(Kivaro::Platform::TComboBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(Kivaro::Platform::TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int DropDownCount READ DropDownCount WRITE SetDropDownCount)
    Q_PROPERTY(Kivaro::Platform::TImeMode ImeMode READ ImeMode WRITE SetImeMode)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool Sorted READ Sorted WRITE SetSorted)
    Q_PROPERTY(QString TextHint READ TextHint WRITE SetTextHint)

public:
    /// Takes the place of `editable`. With `csSimple` the list is always there, below the edit field.
    TComboBoxStyle Style() const;
    void SetStyle(TComboBoxStyle value);

    /// The text of the edit field, or else of the chosen item. Without an edit field, setting it chooses
    /// the item of that text, or none.
    QString Text() const { return currentText(); }
    void SetText(const QString& value);

    /// Closed or disabled, the input method stays out of the edit field, and keys arrive as they are typed.
    TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(TImeMode value);

    /// Shown in grey while there is no text. Takes the place of `placeholderText`.
    QString TextHint() const;
    void SetTextHint(const QString& value);

    /// The chosen item; -1 when there is none or the user has typed another text.
    int ItemIndex() const;
    void SetItemIndex(int value);

    /// Whether the items are put in the order of their character codes, now and whenever one is added.
    /// Those of a stored form keep their order until it is shown, and in the designer.
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    /// The height of an item in the owner-draw styles; 0 for that of the font.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);

    /// Whether typing completes the text to the first item that starts with it.
    bool AutoComplete() const { return FAutoComplete; }
    void SetAutoComplete(bool value);
    /// Whether typing opens the list.
    bool AutoDropDown() const { return FAutoDropDown; }
    void SetAutoDropDown(bool value) { FAutoDropDown = value; }
    /// Whether the list closes once an item has been typed in full.
    bool AutoCloseUp() const { return FAutoCloseUp; }
    void SetAutoCloseUp(bool value) { FAutoCloseUp = value; }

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

    QSize sizeHint() const override;
    void setModel(QAbstractItemModel* model) override;
    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    /// The user has changed the text or chosen an item. A choice goes on to `OnSelect` and `OnClick`.
    void OnChange(QObject* Sender);
    void OnSelect(QObject* Sender);
    void OnDropDown(QObject* Sender);
    void OnCloseUp(QObject* Sender);
    /// Draws an item in the two owner-draw styles. `Option.widget` is the combo box itself for the chosen
    /// item in the closed box. Connect it directly: a queued connection never runs the handler.
    void OnDrawItem(QObject* Sender, QPainter& Painter, int Index, const QStyleOptionViewItem& Option);
    /// Gives the height of an item, in the style `csOwnerDrawVariable`. Connect it directly: a queued
    /// connection never runs the handler.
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
    void Loaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    using QComboBox::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    class ItemDelegate;

    void SetUpEditField();
    void SetEditText(const QString& text);
    void UpdateInputMethod();
    void TextEdited(const QString& typed);
    void TypeIntoEditField(QKeyEvent& event);
    void Choose(const QModelIndex& item);
    void Chosen();

    void SetUpList();
    void SetUpSimpleList();
    void WatchModel();
    void SortItems();
    void Highlight(int row);
    bool FilterListEvent(QEvent& event);
    bool ListKey(QKeyEvent& event);

    void SetUpDrawing();
    bool DrawnByOwner() const;
    void DrawItem(QPainter& painter, int index, const QStyleOptionViewItem& option);
    QRect BoxRect() const;

    TComboBoxStyle FStyle = csDropDown;
    TEditCharCase FCharCase = ecNormal;
    TImeMode FImeMode = imDontCare;
    QListView* FSimpleList = nullptr;
    QMetaObject::Connection FModelWatch;
    ItemFinder FFinder;
    /// What the edit field shows of a composition.
    Composition FComposition;
    int FTextLimit = 0;
    int FItemHeight = 0;
    bool FSorted = false;
    bool FSortWaits = false;
    bool FAutoComplete = true;
    bool FAutoDropDown = false;
    bool FAutoCloseUp = false;
    bool FOpening = false;
    bool FTyping = false;
    bool FChangeIsDue = false;
    bool FDroppedDown = false;
    bool FLosingFocus = false;
    bool FClosingList = false;
};

} // namespace Kivaro::Platform
