/*
 * Checks how input fields place, size and colour themselves on a panel, and what they do to the
 * panel in turn. The alignment setters move a field within the panel's inner rectangle, while
 * FitToParent works the other way and resizes the panel around the field. The expected numbers
 * follow from PanelForm's size and inset and change with them. The last test covers UpdateColor,
 * which is given the root of a widget tree.
 */
#include <kivaro/input/SEdit.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/controls/TPanel.h>

#include "support/Clerk.h"

#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace Kivaro;
using namespace Kivaro::Platform;

/// A form with a panel of 200 x 60 whose inner rectangle is inset by 3.
struct PanelForm : QWidget {
    PanelForm()
    {
        panel.SetBorderWidth(2);
        panel.resize(200, 60);
    }

    TPanel panel{this};
};

class PanelFieldTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEditPlacesItself()
    {
        PanelForm form;
        // Declared after the form, so it is destroyed before its parent; in the other order the
        // parent would delete an object on the stack.
        TSEdit edit(&form.panel);
        edit.SetAutoSize(false);
        edit.setGeometry(10, 10, 50, 20);
        form.show();

        edit.SetHorizontalAlign(haRight);
        edit.SetVerticalAlign(vaCenter);
        // The right edge gives 197 - 50 = 147. The centre is (54 - 20) / 2 = 17, taken from the
        // inner height without adding the inset.
        QCOMPARE(edit.geometry(), QRect(147, 17, 50, 20));
        QCOMPARE(edit.RequiredWidth(), 50);
        QCOMPARE(edit.CalcParentClientRect(), (TRect{3, 3, 197, 57}));
        QCOMPARE(edit.CalcParentClientRect(&edit), (TRect{2, 2, 48, 18}));

        edit.SetHorizontalAlign(haClient);
        edit.SetVerticalAlign(vaBottom);
        form.panel.resize(100, 40);
        // Resizing the panel is enough to place the edit again: 97 - 3 = 94 wide, with its top at
        // 37 - 20 = 17.
        QCOMPARE(edit.geometry(), QRect(3, 17, 94, 20));

        edit.setParent(&form);
        edit.setGeometry(1, 2, 30, 40);
        edit.SetFitToParent(true);
        QCOMPARE(edit.geometry(), QRect(1, 2, 30, 40));
    }

    void thePanelBecomesTheFrameOfItsEdit()
    {
        PanelForm form;
        TSEdit edit(&form.panel);
        QFont font = edit.font();
        font.setPixelSize(16);
        edit.setFont(font);
        edit.SetHorizontalAlign(haLeft);
        edit.SetVerticalAlign(vaCenter);
        edit.SetFitToParent(true);
        // Ten letters of 8 pixels make 80 of the expected width of 86.
        edit.SetMaxLength(10);

        // In the fixed-pitch face a letter is half as wide as the font is high.
        QCOMPARE(edit.geometry(), QRect(3, 0, 86, edit.fontMetrics().height() + 4));
        QCOMPARE(form.panel.size(), edit.size() + QSize(6, 6));
        Clerk clerk(form);
        QCOMPARE(form.panel.Color(), edit.ActiveColor());
    }

    void aLayoutKeepsTheDirectionThatItStretches()
    {
        PanelForm form;
        (new QVBoxLayout(&form))->addWidget(&form.panel);
        form.resize(300, 200);
        TSEdit edit(&form.panel);
        edit.setProperty("DisplayWidth", 4);
        edit.setProperty("FitToParent", true);
        Clerk clerk(form);
        QTRY_COMPARE(form.panel.height(), edit.height() + 6);
        QVERIFY(form.panel.width() > 250);
        // With FitToParent the required width includes the panel's inset of 3 on both sides.
        QCOMPARE(edit.RequiredWidth(), edit.width() + 6);
    }

    void aFlatComboBoxOverhangsItsPanel()
    {
        PanelForm form;
        TSComboBox combo(&form.panel);
        combo.setGeometry(20, 20, 100, 24);
        combo.SetHorizontalAlign(haRight);
        QCOMPARE(combo.pos(), QPoint(20, 20));

        combo.SetHorizontalAlign(haLeft);
        combo.SetFitToParent(true);
        QCOMPARE(combo.pos(), QPoint(3, 3));
        QCOMPARE(form.panel.size(), QSize(105, 30));
        combo.SetFlat(true);
        // Being flat moves the combo box 2 to the left and 1 up, and takes 2 off the panel's width
        // and height.
        QCOMPARE(combo.pos(), QPoint(1, 2));
        QCOMPARE(form.panel.size(), QSize(103, 28));
        combo.SetHideButton(true);
        QVERIFY(form.panel.width() < 95);
    }

    void updateColorFollowsTheState()
    {
        QWidget form;
        auto* tabs = new QTabWidget(&form);
        tabs->addTab(new QWidget, "front");
        tabs->addTab(new QWidget, "back");
        const auto* behind = new TSEdit(tabs->widget(1));
        auto* box = new QWidget(&form);
        const auto* combo = new TSComboBox(box);
        const auto* plain = new TCEdit(box);
        // This disables both children too. Only the TSComboBox is expected to change colour; the
        // TCEdit keeps clWindow.
        box->setEnabled(false);

        UpdateColor(&form);
        QCOMPARE(behind->Color(), clWindow);
        QCOMPARE(combo->Color(), QColor(0xFF, 0xFB, 0xF0));
        QCOMPARE(plain->Color(), clWindow);
    }
};

QTEST_MAIN(PanelFieldTest)
#include "PanelFieldTest.moc"
