// The combo box's parts on the screen, and the items that the application draws.
#include <kivaro/platform/controls/TCustomComboBox.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QLineEdit>
#include <QListView>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace Kivaro::Platform {

/// Hands the drawing and measuring of items to the application in the owner-draw styles.
class TCustomComboBox::ItemDelegate : public QStyledItemDelegate
{
public:
    explicit ItemDelegate(TCustomComboBox& combo) : QStyledItemDelegate(&combo), FCombo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (FCombo.DrawnByOwner())
            FCombo.DrawItem(*painter, index.row(), option);
        else
            QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (FCombo.Style() >= csOwnerDrawFixed && FCombo.ItemHeight() > 0)
            size.setHeight(FCombo.ItemHeight());
        if (FCombo.Style() == csOwnerDrawVariable)
            GuardedPaint([&] { Q_EMIT FCombo.OnMeasureItem(&FCombo, index.row(), size.rheight()); });
        return size;
    }

private:
    TCustomComboBox& FCombo;
};

void TCustomComboBox::SetUpDrawing()
{
    setItemDelegate(new ItemDelegate(*this));
}

void TCustomComboBox::SetItemHeight(int value)
{
    if (StoreIfChanged(FItemHeight, std::max(ClampToCanvas(value), 0)))
        view()->doItemsLayout();
}

bool TCustomComboBox::DrawnByOwner() const
{
    return Style() >= csOwnerDrawFixed && Assigned(&TCustomComboBox::OnDrawItem);
}

void TCustomComboBox::DrawItem(QPainter& painter, int index, const QStyleOptionViewItem& option)
{
    painter.save();
    GuardedPaint([&] { Q_EMIT OnDrawItem(this, painter, index, option); });
    painter.restore();
}

/// The part that shows the text: all of the control but the list of `csSimple`.
QRect TCustomComboBox::BoxRect() const
{
    QRect box = rect();
    if (FSimpleList && lineEdit())
        box.setHeight(std::min(height(), lineEdit()->sizeHint().height() + 2 * FSimpleList->frameWidth()));
    return box;
}

QSize TCustomComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    if (FSimpleList)
        size.rheight() += std::min(count(), DropDownCount()) * FSimpleList->sizeHintForRow(0) +
                          2 * FSimpleList->frameWidth();
    return size;
}

void TCustomComboBox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    option->rect = BoxRect();
    // Some styles open a box without an edit field as a menu of all items, whatever `DropDownCount` says.
    option->editable = option->editable || FOpening;
}

int TCustomComboBox::ButtonWidth() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).width();
}

void TCustomComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    if (FSimpleList)
        FSimpleList->setGeometry(rect().adjusted(0, BoxRect().height(), 0, 0));
}

void TCustomComboBox::paintEvent(QPaintEvent* event)
{
    // The edit field shows the hint in place of the box, also when the program set Qt's placeholder.
    if (lineEdit() && lineEdit()->placeholderText() != TextHint())
        lineEdit()->setPlaceholderText(TextHint());
    if (FSimpleList) {
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = BoxRect();
        frame.lineWidth = FSimpleList->frameWidth();
        QStylePainter(this).drawPrimitive(QStyle::PE_PanelLineEdit, frame);
    } else if (DrawnByOwner() && currentIndex() >= 0) {
        QStylePainter painter(this);
        QStyleOptionComboBox box;
        initStyleOption(&box);
        painter.drawComplexControl(QStyle::CC_ComboBox, box);

        QStyleOptionViewItem item;
        item.initFrom(this);
        item.widget = this;
        item.font = font();
        item.rect = style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
        painter.setClipRect(item.rect);
        DrawItem(painter, currentIndex(), item);
    } else if (!isEditable()) {
        // Most styles draw a box without an edit field as a button, on which a focus colour could hardly
        // be seen. Its field shows `Color`, as an edit does.
        QStylePainter painter(this);
        QStyleOptionComboBox box;
        initStyleOption(&box);
        painter.drawComplexControl(QStyle::CC_ComboBox, box);
        painter.fillRect(
            style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this), Color());
        if (currentIndex() < 0 && !placeholderText().isEmpty()) {
            box.palette.setBrush(QPalette::ButtonText, box.palette.placeholderText());
            box.currentText = placeholderText();
        }
        painter.drawControl(QStyle::CE_ComboBoxLabel, box);
    } else {
        QComboBox::paintEvent(event);
    }
}

} // namespace Kivaro::Platform
