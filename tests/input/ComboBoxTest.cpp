/*
 * Drives a combo box with simulated keys, clicks, pastes and input method commits, and checks the
 * text it holds, the field the focus goes to and the events it reports. ComboForm puts the combo
 * box into the chain of edits, a Clerk plays the user, and the handlers write into the form's Log.
 * Events() empties that log as it reads it, so a comparison covers only what came after the
 * previous call, and the order of the entries counts. Several tests repeat their steps for
 * csDropDown and csDropDownList, which have to behave alike there.
 */
#include "ChainForm.h"
#include "support/Clerk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

/// A combo box between the edits a and b, which has the focus at first.
struct ComboForm : ChainForm {
    // The base constructor has already chained a to d in a ring and focused a. The links set here
    // put the combo box on the way from a to the right, while b keeps a as its left neighbour, so
    // Left from b passes the combo box by. No mvUp is set, so Up has no target.
    explicit ComboForm(TComboBoxStyle style)
    {
        layout()->addWidget(&combo);
        combo.setObjectName("combo");
        combo.SetStyle(style);
        combo.addItems({"cash", "transfer", "card"});
        combo.SetmvLeft(&a);
        combo.SetmvRight(&b);
        combo.SetmvDown(&c);
        a.SetmvRight(&combo);
        // Watched only after the items are in, so that whatever filling the list emits stays out
        // of the log.
        Watch(combo);
        combo.setFocus();
    }

    TSComboBox combo{this};
};

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data to
// fill its rows. Column names are plain strings looked up while the test runs, so a renamed column
// must be changed in both slots.
class ComboBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An arrow key is reported as a move, by number (37 for Left, 38 for Up, 40 for Down), after
    // the focus has gone. Return and Tab report no move here. Up logs the move alone, and the
    // focus stays.
    void moves_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("events");
        QTest::newRow("Return") << Qt::Key_Return << "combo exit, b enter";
        QTest::newRow("Tab") << Qt::Key_Tab << "combo exit, b enter";
        QTest::newRow("Left") << Qt::Key_Left << "combo exit, a enter, combo move 37";
        QTest::newRow("Down") << Qt::Key_Down << "combo exit, c enter, combo move 40";
        QTest::newRow("Up") << Qt::Key_Up << "combo move 38";
    }

    void moves()
    {
        QFETCH(Qt::Key, key);
        for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
            ComboForm form(style);
            Clerk clerk(form);
            form.Events();
            clerk.Press(key);
            QTEST(form.Events(), "events");
            // An arrow key without a modifier must not step through the items.
            QCOMPARE(form.combo.ItemIndex(), -1);
        }
    }

    void keysRolledOverTabGoToTheNextField()
    {
        ComboForm form(csDropDown);
        Clerk clerk(form);
        // Each tab takes effect before the next character: "12" goes to b and "3" one field
        // further along the ring, to c.
        clerk.Roll("xy\t12\t3");
        QCOMPARE(form.combo.Text(), "xy");
        QCOMPARE(form.b.text(), "12");
        QCOMPARE(form.c.text(), "3");
    }

    void shiftStepsThroughTheItemsAndEscapeGoesBack()
    {
        ComboForm form(csDropDownList);
        Clerk clerk(form);
        // From no choice (-1) the first step reaches "cash" (0) and the second "transfer" (1).
        clerk.Press(Qt::Key_Down, Qt::ShiftModifier);
        clerk.Press(Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(form.combo.Text(), "transfer");
        QVERIFY(form.combo.Modified());
        clerk.Press(Qt::Key_Escape);
        QCOMPARE(form.combo.ItemIndex(), -1);
        // Modified() was true in between, but nothing was committed, so the log holds no "combo
        // modified".
        QCOMPARE(form.Events(), "combo enter");
    }

    void choosingFromTheListMovesOnce()
    {
        for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
            ComboForm form(style);
            connect(&form.combo, &TSComboBox::OnDropDown, form.Logger("open"));
            connect(&form.combo, &TSComboBox::OnCloseUp, form.Logger("close"));
            connect(&form.combo, &TSComboBox::OnClick, form.Logger("click"));
            form.combo.SetItemIndex(0);
            Clerk clerk(form);
            // Opening the list has to take this cursor away again, or the user would choose under
            // a wait cursor.
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            clerk.Press(Qt::Key_Down, Qt::ControlModifier);
            QVERIFY(!QGuiApplication::overrideCursor());
            clerk.Press(Qt::Key_Up, Qt::ControlModifier);
            QCOMPARE(form.Events(), "combo enter, combo open, combo close");

            // The same key also opens a closed list, as the second "combo open" shows. Down then
            // goes from "cash" to "transfer".
            clerk.Press(Qt::Key_Up, Qt::ControlModifier);
            clerk.Press(Qt::Key_Down);
            clerk.Press(Qt::Key_Return);
            QCOMPARE(form.combo.Text(), "transfer");
            QCOMPARE(form.Events(),
                     "combo open, combo close, combo click, combo modified, combo exit, b enter");
        }
    }

    // A choice from the list moves the focus as Return does; MoveOnClick is only stored.
    void choosingFromTheListMovesAlongMoveReturn()
    {
        ComboForm form(csDropDownList);
        form.combo.SetMoveOnClick(mkDown);
        Clerk clerk(form);
        clerk.Press(Qt::Key_Down, Qt::ControlModifier);
        clerk.Press(Qt::Key_Down);
        clerk.Press(Qt::Key_Return);
        QCOMPARE(clerk.Focus(), &form.b);

        // The first round left "cash" chosen, so one Down now reaches "transfer", and the focus
        // follows mvDown to c instead of mvRight to b.
        form.combo.SetMoveReturn(mkDown);
        form.combo.setFocus();
        clerk.Press(Qt::Key_Down, Qt::ControlModifier);
        clerk.Press(Qt::Key_Down);
        clerk.Press(Qt::Key_Return);
        QCOMPARE(form.combo.Text(), "transfer");
        QCOMPARE(clerk.Focus(), &form.c);
    }

    // Return needs a marked item: without one it closes the list and stays in the field. Tab
    // leaves even with nothing chosen, and Escape drops the item that typing has marked.
    void keysInTheOpenList_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leaves");
        using Keys = QList<Qt::Key>;
        QTest::newRow("nothing marked") << Keys{Qt::Key_Return} << "" << false;
        QTest::newRow("first item") << Keys{Qt::Key_Down, Qt::Key_Return} << "cash" << true;
        QTest::newRow("typing") << Keys{Qt::Key_T, Qt::Key_Return} << "transfer" << true;
        QTest::newRow("Esc") << Keys{Qt::Key_T, Qt::Key_Escape} << "" << false;
        QTest::newRow("Tab") << Keys{Qt::Key_Tab} << "" << true;
    }

    void keysInTheOpenList()
    {
        QFETCH(QList<Qt::Key>, keys);
        for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
            ComboForm form(style);
            Clerk clerk(form);
            clerk.Press(Qt::Key_Down, Qt::ControlModifier);
            for (const Qt::Key key : std::as_const(keys))
                clerk.Press(key);
            QVERIFY(!form.combo.DroppedDown());
            QTEST(form.combo.Text(), "text");
            QTEST(clerk.Focus() == &form.b, "leaves");
        }
    }

    void theListShowsDropDownCountItems()
    {
        for (const TComboBoxStyle style : {csDropDown, csDropDownList}) {
            ComboForm form(style);
            // With the three items of the form this makes 23, more than the five rows allowed. The
            // integer division below ignores a remainder smaller than a row.
            form.combo.addItems(QStringList(20, "more"));
            form.combo.SetDropDownCount(5);
            Clerk(form).Press(Qt::Key_Down, Qt::ControlModifier);
            const QAbstractItemView* list = form.combo.view();
            QCOMPARE(list->viewport()->height() / list->sizeHintForRow(0), 5);
        }
    }

    void typingMayCompleteOpenAndClose()
    {
        ComboForm form(csDropDown);
        form.combo.SetAutoComplete(false);
        form.combo.SetAutoDropDown(true);
        form.combo.SetAutoCloseUp(true);
        Clerk clerk(form);
        clerk.Type("car");
        QCOMPARE(form.combo.Text(), "car");
        QVERIFY(form.combo.DroppedDown());
        // The text now equals the item "card", which closes the list; "car" was only the beginning
        // of it.
        clerk.Type("d");
        QVERIFY(!form.combo.DroppedDown());

        // Clear() empties the text but keeps the items, so "t" still finds "transfer". The
        // completed text is reported once, with no "t" before it.
        form.combo.Clear();
        form.combo.SetAutoComplete(true);
        QStringList reported;
        connect(&form.combo, &TSComboBox::OnChange, [&] { reported.append(form.combo.Text()); });
        clerk.Type("t");
        QCOMPARE(reported, QStringList{"transfer"});
    }

    void typingHighlightsTheItemThatQtFinds_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("typed");
        const QStringList codes{"B-200", "b-100",  "A-300", "a-300",  "Ｂ全角",
                                "ｶﾅ",    "𠮷野家", "𠮷田",  "Straße", "STRASSE"};
        for (const char* typed :
             {"b", "B-1", "a-3", "A-300", "ｂ", "Ｂ", "ｶ", "𠮷", "𠮷田", "straß", "STRASSE", "x", "B-2000"})
            QTest::newRow(typed) << codes << QString(typed);
        // Tells the two searches apart: by prefix "c" finds "cc" in row 0, by exact match the "c"
        // in row 3.
        QTest::newRow("a prefix of many") << QStringList{"cc", "ca", "cb", "c"} << "c";
        QTest::newRow("a lone surrogate")
            << QStringList{QString(QChar(0xD842)) + "x", "y"} << QString(QChar(0xD842));
    }

    /// The list may be long, so the combo box keeps an index of it: it must find what Qt's own search
    /// finds, with completion on and off, and follow the list when it changes between two keys.
    void typingHighlightsTheItemThatQtFinds()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, typed);
        for (const bool completes : {true, false}) {
            ComboForm form(csDropDown);
            form.combo.clear();
            form.combo.addItems(items);
            form.combo.SetAutoComplete(completes);
            // An empty text would match every item by prefix, so it is set to -1 here. That is
            // also the row of an invalid index, which the view gives when nothing is highlighted.
            const auto expected = [&](const QString& text) {
                return text.isEmpty()
                           ? -1
                           : form.combo.findText(text, completes ? Qt::MatchStartsWith : Qt::MatchExactly);
            };
            const auto highlighted = [&] { return form.combo.view()->currentIndex().row(); };
            Clerk clerk(form);
            form.combo.SetDroppedDown(true); // the highlight shows in the open list
            // Typed through the window where a key gives the character, committed where it takes an input
            // method.
            const auto enter = [&](const QString& text) {
                // The first UTF-16 unit decides for the whole text: "straß" is typed, while "ｂ"
                // and the lone surrogate are committed.
                if (text.front().unicode() < 0x80)
                    clerk.Type(text);
                else
                    clerk.Commit(text);
            };
            form.combo.lineEdit()->clear();
            enter(typed);
            // With completion the edit field holds the completed text; what was typed is before the
            // selection.
            const QString entered = form.combo.lineEdit()->text().left(typed.size());
            QCOMPARE(highlighted(), expected(entered));

            // An item before all others that also starts with it, and the last item gone.
            form.combo.insertItem(0, entered + "!");
            // Both ends of the list have changed, so remembered rows are stale. For the items
            // "cc", "ca", "cb", "c" the list is now "c!", "cc", "ca", "cb": typing "c" must give
            // row 0 with completion and -1 without.
            form.combo.removeItem(form.combo.count() - 1);
            form.combo.lineEdit()->clear();
            enter(typed);
            QCOMPARE(highlighted(), expected(form.combo.lineEdit()->text().left(typed.size())));
        }
    }

    void sortingKeepsTheChoice()
    {
        ComboForm form(csDropDownList);
        form.combo.SetItemIndex(1);
        form.combo.SetSorted(true);
        // The sorted list is "bill", "card", "cash", "transfer", so the choice has to go from
        // index 1 to 3 to stay the same item.
        form.combo.addItem("bill");
        QCOMPARE(form.combo.itemText(0), "bill");
        QCOMPARE(form.combo.ItemIndex(), 3);
        QCOMPARE(form.combo.Text(), "transfer");

        TSComboBox stored;
        stored.setProperty("Sorted", true);
        stored.addItems({"b", "a"});
        // The index counts in the order in which the items were added, so 0 means "b". The choice
        // must survive the sorting seen after show().
        stored.setProperty("currentIndex", 0);
        stored.show();
        QCOMPARE(stored.itemText(0) + stored.itemText(1), "ab");
        QCOMPARE(stored.Text(), "b");
    }

    void theSimpleStyleHasItsListInPlace()
    {
        ComboForm form(csSimple);
        connect(&form.combo, &TSComboBox::OnDblClick, form.Logger("double"));
        Clerk clerk(form);
        clerk.Press(Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(!form.combo.DroppedDown());
        QTest::mouseDClick(form.combo.lineEdit(), Qt::LeftButton);

        // Only a direct child is the list in place; the view of Qt's popup lies deeper, inside its
        // own container.
        const auto* list = form.combo.findChild<QListView*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(list->y() > form.combo.lineEdit()->geometry().bottom());
        clerk.Click(*list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
        QTRY_COMPARE(form.combo.Text(), "card");
        QCOMPARE(form.Events(), "combo enter, combo double, combo modified, combo exit, b enter");
    }

    void theWheelLeavesAnUnfocusedBoxAlone()
    {
        ComboForm form(csDropDownList);
        Clerk(form).Click(form.d);
        // Sent straight to the combo box, which lost the focus to d with the click. A step down
        // would choose item 0.
        QWheelEvent turn({5, 5}, {}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&form.combo, &turn);
        QCOMPARE(form.combo.ItemIndex(), -1);
    }

    void leavingWithTheTextOfAnItemIsNoChoice()
    {
        ComboForm form(csDropDown);
        Clerk clerk(form);
        clerk.Type("card");
        clerk.Click(form.d);
        // A choice from the list would have led to b; here the focus goes where the user clicked.
        QCOMPARE(form.Events(), "combo enter, combo modified, combo exit, d enter");
        QCOMPARE(form.combo.count(), 3);
    }

    void theLengthLimitsTypingOnly()
    {
        ComboForm form(csDropDown);
        form.combo.SetMaxLength(3);
        QCOMPARE(form.combo.DisplayWidth(), 3);
        Clerk(form).Type("12345");
        QCOMPARE(form.combo.Text(), "123");
        form.combo.SetItemIndex(1);
        // Eight characters go in whole, because the program sets them.
        QCOMPARE(form.combo.Text(), "transfer");
    }

    void aRefusalKeepsTheFocusButCommits()
    {
        ComboForm form(csDropDown);
        connect(&form.combo, &TSComboBox::OnModifyEx, [](QObject*, bool& accept) { accept = false; });
        Clerk clerk(form);
        clerk.Type("x\n");
        // The focus is back before the exit is reported, so the second "combo enter" comes before
        // "combo exit".
        QCOMPARE(form.Events(), "combo enter, combo modified, combo enter, combo exit");
        QCOMPARE(clerk.Focus(), &form.combo);
        QCOMPARE(form.combo.CancelBuff(), "x");
    }

    void readOnlyPassesTheFocusOn()
    {
        ComboForm form(csDropDown);
        form.combo.SetReadOnly(true);
        Clerk clerk(form);
        clerk.Type("x");
        clerk.Commit("あ");
        clerk.Paste("y");
        QCOMPARE(form.combo.Text(), "");
        clerk.Press(Qt::Key_Left);
        form.Events();
        clerk.Press(Qt::Key_Right);
        // The combo box hands the focus to b while it is being entered, so b reports its entry
        // first, and the combo box never logs an exit.
        QCOMPARE(form.Events(), "a exit, b enter, combo enter, a move 39");
    }

    void modifiedLooksAtTheEntryOfTheChain()
    {
        ComboForm form(csDropDown);
        MakeNumeric(form.a, ntExtend, 9999, 2);
        form.a.SetAsFloat(1234.5);
        // From here Modified() answers for a, although nobody touches the text of the combo box
        // itself.
        form.combo.SetmvUndefined(&form.a);
        QVERIFY(!form.combo.Modified());
        form.a.setText("1234.6");
        QVERIFY(form.combo.Modified());
    }

    void ownerDrawnItems()
    {
        ComboForm form(csOwnerDrawVariable);
        connect(&form.combo, &TSComboBox::OnMeasureItem,
                [](QObject*, int i, int& height) { height = 20 + i; });
        connect(&form.combo, &TSComboBox::OnDrawItem,
                [](QObject*, QPainter& painter, int, const QStyleOptionViewItem& item) {
                    painter.fillRect(item.rect, Qt::red);
                });
        Clerk(form).Press(Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(form.combo.view()->sizeHintForRow(2), 22);
        QCOMPARE(form.combo.view()->viewport()->grab().toImage().pixelColor(5, 5), Qt::red);

        // The fixed style takes one height for all rows, so row 2 has 31 and no longer the 20 + 2
        // from the handler. The closed box paints its current item through OnDrawItem too.
        form.combo.SetStyle(csOwnerDrawFixed);
        form.combo.SetItemHeight(31);
        form.combo.SetItemIndex(1);
        QCOMPARE(form.combo.view()->sizeHintForRow(2), 31);
        QCOMPARE(form.combo.grab().toImage().pixelColor(10, 10), Qt::red);
    }

    void theFlatFrame()
    {
        QWidget parent;
        parent.resize(100, 20);
        TSComboBox combo(&parent);
        // Renders the box at the given bounds and looks for a thin frame: black at x = 2 on the
        // left and y = 1 at the top, but not at x = 3 or near the right end of the top line.
        const auto framed = [&](const QRect& bounds) {
            combo.setGeometry(bounds);
            const QImage image = combo.grab().toImage();
            const auto black = [&](int x, int y) { return image.pixelColor(x, y) == Qt::black; };
            return black(2, 10) && black(40, 1) && !black(3, 10) && !black(bounds.width() - 5, 1);
        };
        QVERIFY(!framed({0, 0, 100, 20}));
        // The parent is 100 by 20. These bounds pass it at the top, right and bottom but not on
        // the left, so there is no frame. Starting at -1 with a width of 102 the box passes all
        // four edges, which brings the frame without SetFlat.
        QVERIFY(!framed({0, -1, 102, 22}));
        QVERIFY(framed({-1, -1, 102, 22}));
        combo.SetFlat(true);
        QVERIFY(framed({0, 0, 100, 20}));
    }
};

QTEST_MAIN(ComboBoxTest)
#include "ComboBoxTest.moc"
