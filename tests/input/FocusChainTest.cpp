/*
 * Sends key strokes and mouse clicks to a small form and compares the logged events, the texts and
 * the place where the focus comes to rest with what a data row or the test itself expects. A test
 * usually prepares the fields first and then constructs a Clerk on the form, which brings the
 * starting field its enter event and from then on delivers the input. Events() hands out what was
 * logged since the previous call, so the place of a call decides which events the next comparison
 * covers. Slots ending in _data fill the table for the slot of the same name.
 */
#include <kivaro/barcode/CBarCode.h>
#include <kivaro/platform/Exception.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/controls/TPanel.h>
#include <kivaro/shared/Globals.h>

#include "ChainForm.h"
#include "support/Clerk.h"
#include "support/RecordedServices.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace Kivaro;
using namespace Kivaro::Platform;

// Each test slot builds its own ChainForm, so links, limits and log entries carry over neither
// between tests nor between the rows of one test.
class FocusChainTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The number after "move" follows the direction and not the key: Return, keypad Enter and
    // Right give 39, Left gives 37 and Down 40. The rows for Tab and Shift+Tab expect no move
    // event.
    void moves_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("stateOfB");
        QTest::addColumn<QString>("events");
        QTest::newRow("Return") << Qt::Key_Return << ""
                                << "a exit, b enter, a move 39";
        QTest::newRow("keypad Enter") << Qt::Key_Enter << ""
                                      << "a exit, b enter, a move 39";
        QTest::newRow("Right") << Qt::Key_Right << ""
                               << "a exit, b enter, a move 39";
        QTest::newRow("Left") << Qt::Key_Left << ""
                              << "a exit, d enter, a move 37";
        QTest::newRow("Tab") << Qt::Key_Tab << ""
                             << "a exit, b enter";
        QTest::newRow("Shift+Tab") << Qt::Key_Backtab << ""
                                   << "a exit, d enter";
        // With nothing in that direction the key is still reported as a move, but the field is
        // neither left nor entered again.
        QTest::newRow("no neighbour") << Qt::Key_Down << ""
                                      << "a move 40";
        // Three states of b share one outcome: the focus goes on to c, b shows up in no event, and
        // the move is reported once, for a.
        for (const char* state : {"hidden", "disabled", "read-only"})
            QTest::newRow(state) << Qt::Key_Return << state << "a exit, c enter, a move 39";
        QTest::newRow("Tab, hidden") << Qt::Key_Tab << "hidden"
                                     << "a exit, c enter";
        // With b hidden and its right link cut, nothing can take the focus. By then a has already
        // exited, so it is entered again, and no move is reported.
        QTest::newRow("hidden end") << Qt::Key_Right << "hidden end"
                                    << "a exit, a enter";
        QTest::newRow("Tab, hidden end") << Qt::Key_Tab << "hidden end"
                                         << "a exit, a enter";
        // Unlike a hidden field, a read-only one can hold the focus, so this move does end, on b.
        // It counts as a move of a, but b gives no enter event.
        QTest::newRow("read-only end") << Qt::Key_Right << "read-only end"
                                       << "a exit, a move 39";
        QTest::newRow("deleted") << Qt::Key_Return << "deleted"
                                 << "a exit, a enter";
    }

    void moves()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, stateOfB);
        ChainForm form;
        form.b.setHidden(stateOfB.startsWith("hidden"));
        form.b.setDisabled(stateOfB == "disabled");
        form.b.setReadOnly(stateOfB.startsWith("read-only"));
        // "hidden end" also matches the test for "hidden" above, so that row gets both a hidden b
        // and a cut chain; "read-only end" combines its two parts in the same way.
        if (stateOfB.endsWith("end"))
            form.b.SetmvRight(nullptr);
        // The temporary unique_ptr destroys the new edit at the end of this statement, after
        // SetmvRight has returned. The neighbour is therefore gone before the first key arrives.
        if (stateOfB == "deleted")
            form.a.SetmvRight(std::make_unique<TSEdit>(&form).get());
        Clerk clerk(form);
        // Besides checking the start, this call takes "a enter" out of the log, so the row's
        // events begin with the key.
        QCOMPARE(form.Events(), "a enter");
        clerk.Press(key);
        QTEST(form.Events(), "events");
    }

    // The setting of the field that has the focus decides. Tab goes from a to d because of mkLeft;
    // d keeps its own setting, so the next Tab returns to a and does not go on leftwards;
    // Shift+Tab then follows mkRight to b.
    void tabsGoWhereTheirMoveKeysSay()
    {
        ChainForm form;
        form.a.SetMoveFwdTab(mkLeft);
        form.a.SetMoveRevTab(mkRight);
        Clerk clerk(form);
        clerk.Press(Qt::Key_Tab);
        QCOMPARE(clerk.Focus(), &form.d);
        clerk.Press(Qt::Key_Tab);
        QCOMPARE(clerk.Focus(), &form.a);
        clerk.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(clerk.Focus(), &form.b);
    }

    // After "1" the cursor stands behind the digit. Left takes it to position 0 and Right back to
    // 1, both within a. The next Right finds the cursor at the end of the text and leaves for b,
    // whose text is then selected.
    void arrowsLeaveOnlyFromTheEdge()
    {
        ChainForm form;
        form.b.SetText("xy");
        Clerk clerk(form);
        clerk.Type("1");
        clerk.Press(Qt::Key_Left);
        clerk.Press(Qt::Key_Right);
        QCOMPARE(clerk.Focus(), &form.a);
        clerk.Press(Qt::Key_Right);
        QCOMPARE(form.b.selectedText(), "xy");
        QCOMPARE(form.Events(), "a enter, a modified, a exit, b enter, a move 39");
        // Entering b has three effects beyond the focus: it becomes the ApplicationComponent, it
        // takes the highlight colour, and a shows clWindow.
        QCOMPARE(ApplicationComponent, &form.b);
        QCOMPARE(form.a.Color(), clWindow);
        QCOMPARE(form.b.Color(), QColor(0xD0, 0xE0, 0xF9));

        clerk.Press(Qt::Key_Return); // only drops the selection
        // The exit keys now name Return, so the Left that follows logs no move. The empty
        // comparison also covers the Return above, which must not leave while it drops the
        // selection.
        form.b.SetExitKeys(ekReturn);
        clerk.Press(Qt::Key_Left);
        QCOMPARE(form.Events(), "");
        form.b.SetMoveReturn(mkLeft);
        clerk.Press(Qt::Key_Return);
        QCOMPARE(clerk.Focus(), &form.a);
    }

    // Return is pressed in a and has moved the focus to b before it is released. Both fields log
    // their key-ups, so "a up" at the end shows that the release was still reported by a.
    void aStrokeBelongsToTheControlThatGotItsPress()
    {
        ChainForm form;
        connect(&form.a, &TSEdit::OnKeyUp, form.Logger("up"));
        connect(&form.b, &TSEdit::OnKeyUp, form.Logger("up"));
        form.b.SetmvRight(&form.button);
        // The way back from the plain button depends on b being a tab stop, since the test gives
        // the button no link to b.
        form.b.SetTabStop(true);
        Clerk clerk(form);
        clerk.Type("\n");
        QCOMPARE(form.Events(), "a enter, a exit, b enter, a move 39, a up");

        // Out to a plain button along the chain, and back along Qt's tab order.
        clerk.Type("\t");
        QCOMPARE(clerk.Focus(), &form.button);
        clerk.Type("\t");
        QCOMPARE(form.Events(), "b exit, b enter");
    }

    void keysPressedBeforeAMoveEndsGoWhereItLeads_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("shift");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("events");
        const Qt::KeyboardModifiers none;
        QTest::newRow("Tab") << Qt::Key_Tab << none << ""
                             << "12|34||"
                             << "a enter, a modified, a exit, b enter";
        // This row sends Key_Tab with the Shift modifier, whereas moves_data sends Key_Backtab;
        // both have to lead to d.
        QTest::newRow("Shift+Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
                                   << "12|||34"
                                   << "a enter, a modified, a exit, d enter";
        QTest::newRow("Return") << Qt::Key_Return << none << ""
                                << "12|34||"
                                << "a enter, a modified, a exit, b enter, a move 39";
        QTest::newRow("Tab past a hidden field") << Qt::Key_Tab << none << "hidden b"
                                                 << "12||34|"
                                                 << "a enter, a modified, a exit, c enter";
        // The edit is entered again with its text selected, as after any refusal.
        QTest::newRow("Tab refused") << Qt::Key_Tab << none << "a date"
                                     << "34|||"
                                     << "a enter, a error, a enter";
        QTest::newRow("a message box on the way") << Qt::Key_Tab << none << "box in b"
                                                  << "12|34||"
                                                  << "a enter, a modified, a exit, b enter, closed";
    }

    // The digits are typed while the moving key is still down, and the 4 is released after it. In
    // the Tab row "12|34||" means that 3 and 4 waited for the move and then reached b in order,
    // instead of making "1234" in a.
    void keysPressedBeforeAMoveEndsGoWhereItLeads()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, shift);
        QFETCH(QString, setUp);
        ChainForm form;
        form.b.setHidden(setUp == "hidden b");
        // "12" is no complete date, so Tab is refused. The digits that waited then replace the
        // selected text, which leaves "34" and not "1234".
        if (setUp == "a date")
            form.a.SetNumericType(ntDateymd);
        if (setUp == "box in b") {
            connect(&form.b, &TSEdit::OnEnter, [&form] {
                QMessageBox box(QMessageBox::Information, "", "Stock is low", QMessageBox::Ok, &form);
                // exec() blocks until the box closes, so the Return that closes it has to be
                // scheduled beforehand.
                QTimer::singleShot(0, &box, [&box] { Clerk(box).Press(Qt::Key_Return); });
                box.exec();
                form.Log.append("closed");
            });
        }
        Clerk clerk(form);
        clerk.Type("12");
        clerk.Hold(key, shift);
        clerk.Type("3");
        clerk.Hold(Qt::Key_4);
        clerk.Release(key, shift);
        clerk.Release(Qt::Key_4);
        // Joining the four texts makes a digit in a wrong field fail the comparison too, not just
        // one that is absent from the right field.
        QTEST(QStringList({form.a.text(), form.b.text(), form.c.text(), form.d.text()}).join('|'), "texts");
        QTEST(form.Events(), "events");
    }

    // As X11 delivers a held Tab: the auto-repeat's releases may come late, or not at all.
    void aHeldTabMovesOnceARepeat_data()
    {
        QTest::addColumn<bool>("combo");
        QTest::addColumn<QString>("keys"); // as `Clerk::Play` takes them
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("texts");
        // T+ is a press, T- a release, and a star marks an auto-repeat. Three presses lead to d
        // from either start: a, b, c, d from the edit and box, b, c, d from the combo box. In the
        // last row two presses end on c, where the 5 arrives.
        for (const bool combo : {false, true}) {
            const char* from = combo ? "from a combo box" : "from an edit";
            QTest::addRow("%s", from) << combo << "T+ T-* T+* T-* T+* T-"
                                      << "d"
                                      << "|||";
            QTest::addRow("%s, releases late", from) << combo << "T+ T+* T-* T+* T-* T-"
                                                     << "d"
                                                     << "|||";
            QTest::addRow("%s, releases bunched", from) << combo << "T+ T+* T+* T-* T-* T-"
                                                        << "d"
                                                        << "|||";
            QTest::addRow("%s, a release lost", from) << combo << "T+ T+* T- 5"
                                                      << "c"
                                                      << "||5|";
        }
    }

    void aHeldTabMovesOnceARepeat()
    {
        QFETCH(bool, combo);
        QFETCH(QString, keys);
        QFETCH(QString, texts);
        ChainForm form;
        TSComboBox box(&form);
        form.layout()->addWidget(&box);
        box.SetmvRight(&form.b);
        // The focus is set before the clerk exists, so the first press already goes to the combo
        // box.
        if (combo)
            box.setFocus();
        Clerk clerk(form);
        clerk.Play(keys);
        // A release that never comes is waited for a moment only.
        QTRY_COMPARE(QStringList({form.a.text(), form.b.text(), form.c.text(), form.d.text()}).join('|'),
                     texts);
        // In the rows without a digit the texts match at once, so the comparison above does not
        // wait and the focus must already have arrived. The row with the lost release is the one
        // that may need the wait.
        QTEST(clerk.Focus()->objectName(), "focus");
    }

    // The first Tab is held and not released, and it moves nothing: "1" lands in a. The fresh Tab
    // then makes one move, so "2" lands in b; had both counted, it would be in c.
    void aTabWhoseReleaseWentElsewhereHoldsNothingBack()
    {
        ChainForm form;
        Clerk clerk(form);
        clerk.Hold(Qt::Key_Tab);
        clerk.Type("1");
        clerk.Press(Qt::Key_Tab);
        clerk.Type("2");
        QCOMPARE(form.a.text(), "1");
        QCOMPARE(form.b.text(), "2");

        // Released after the clerk has gone to another window, which may belong to another program.
        clerk.Hold(Qt::Key_Tab);
        clerk.Type("3");
        QWidget other;
        Clerk elsewhere(other);
        // This comparison does not retry, so the switch to the other window must itself have
        // delivered the waiting 3. It goes to b, behind the 2, because the Tab that was held there
        // did not move.
        QCOMPARE(form.b.text(), "23");
    }

    // The deleted field led to c, yet the 3 is expected in b, which the program focuses after the
    // deletion. The late release of Tab must not move on from there either.
    void keysHeldForAFieldThatIsDeletedGoWhereTheFocusGoes()
    {
        ChainForm form;
        auto* doomed = new TSEdit(&form);
        doomed->SetmvRight(&form.c);
        form.layout()->addWidget(doomed);
        Clerk clerk(form);
        clerk.Click(*doomed);
        clerk.Hold(Qt::Key_Tab);
        clerk.Type("3");
        // The program replaces the field before the clerk lets go of Tab.
        delete doomed;
        form.b.setFocus();
        QTRY_COMPARE(form.b.text(), "3");
        clerk.Release(Qt::Key_Tab);
        QCOMPARE(clerk.Focus(), &form.b);
    }

    // Linking d to b closes the ring b, c, d without a. While all three are hidden, a search along
    // the right links would circle for good unless it notices the repetition; the focus has to
    // stay on a.
    void ringsThatNobodyCanStayInEnd()
    {
        ChainForm form;
        form.d.SetmvRight(&form.b);
        for (TSEdit* edit : {&form.b, &form.c, &form.d})
            edit->hide();
        Clerk clerk(form);
        clerk.Type("\n");
        QCOMPARE(clerk.Focus(), &form.a);

        // Now b and d can hold the focus but are read-only, and c stays hidden. The search comes
        // round to b again and settles there.
        for (TSEdit* edit : {&form.b, &form.d}) {
            edit->show();
            edit->setReadOnly(true);
        }
        clerk.Type("\n");
        QCOMPARE(clerk.Focus(), &form.b);
    }

    void aFieldPassedThroughNeverHoldsTheFocus_data()
    {
        QTest::addColumn<QString>("beyond");
        QTest::addColumn<QString>("events");
        QTest::newRow("to the next") << ""
                                     << "a exit, c enter, a move 39, c exit, clicked";
        QTest::newRow("past a hidden one") << "hidden"
                                           << "a exit, d enter, a move 39, d exit, clicked";
        QTest::newRow("past a disabled one") << "disabled"
                                             << "a exit, d enter, a move 39, d exit, clicked";
        QTest::newRow("to none") << "none"
                                 << "a exit, a move 39, b exit, clicked";
    }

    void aFieldPassedThroughNeverHoldsTheFocus()
    {
        QFETCH(QString, beyond);
        ChainForm form;
        // A total that the program has set beyond its limits.
        MakeNumeric(form.b, ntInteger, 99);
        // The limit is 99 and the value 12345, so a check of b on the way through would show as an
        // error event or as a changed text. The rows expect no such event, and the text must be
        // the same at the end.
        form.b.setReadOnly(true);
        form.b.SetAsInteger(12345);
        form.c.setHidden(beyond == "hidden");
        form.c.setDisabled(beyond == "disabled");
        if (beyond == "none")
            form.b.SetmvRight(nullptr);
        Clerk clerk(form);
        form.Events();
        clerk.Type("\n");
        // With nothing beyond it, b keeps the focus, and a second Return there adds no event. The
        // click on the button is what brings "b exit", although no "b enter" came before it.
        if (beyond == "none") {
            QCOMPARE(clerk.Focus(), &form.b);
            clerk.Type("\n");
        }
        clerk.Click(form.button);
        QTEST(form.Events(), "events");
        QCOMPARE(form.b.text(), "12345");
    }

    void aControlThatCannotHoldTheFocusIsPassedOver_data()
    {
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QString>("neighbour");
        QTest::addColumn<QString>("events");
        QTest::newRow("Return to a label") << "\n"
                                           << "label"
                                           << "a exit, a enter";
        QTest::newRow("Right to an image") << "R"
                                           << "image"
                                           << "a exit, a enter";
        QTest::newRow("Left to a panel") << "L"
                                         << "panel"
                                         << "a exit, a enter";
        QTest::newRow("Tab to a label") << "\t"
                                        << "label"
                                        << "a exit, a enter";
        QTest::newRow("Down to an image") << "D"
                                          << "image"
                                          << "a exit, a enter";
        // The 7 fills a field of length 1, which would move on by itself. As the label cannot take
        // the focus, the field is not even left, whereas the strokes above give an exit and a new
        // enter.
        QTest::newRow("a full field to a label") << "7"
                                                 << "label"
                                                 << "";
        // A field passed through keeps the focus when what lies beyond cannot take it.
        QTest::newRow("through a read-only field to a label") << "\n"
                                                              << "label beyond b"
                                                              << "a exit, a move 39";
    }

    void aControlThatCannotHoldTheFocusIsPassedOver()
    {
        QFETCH(QString, stroke);
        QFETCH(QString, neighbour);
        ChainForm form;
        QLabel label("電話番号", &form);
        TCQRImage image(&form);
        TPanel panel(&form);
        QWidget* const blocker = neighbour.startsWith("label") ? static_cast<QWidget*>(&label)
                                 : neighbour == "image"        ? static_cast<QWidget*>(&image)
                                                               : &panel;
        if (neighbour.endsWith("beyond b")) {
            form.b.setReadOnly(true);
            form.b.SetmvRight(blocker);
        } else {
            // The same control is put to the right, to the left and below, so that whichever
            // stroke the row sends meets it.
            form.a.SetmvRight(blocker);
            form.a.SetmvLeft(blocker);
            form.a.SetmvDown(blocker);
        }
        form.a.SetMaxLength(1);
        form.a.SetMoveFullChar(true);
        Clerk clerk(form);
        form.Events();

        static const QHash<QString, Qt::Key> arrows{
            {"R", Qt::Key_Right}, {"L", Qt::Key_Left}, {"D", Qt::Key_Down}};
        if (arrows.contains(stroke))
            clerk.Press(arrows[stroke]);
        else
            clerk.Type(stroke);
        QTEST(form.Events(), "events");
        QWidget* const resting = neighbour.endsWith("beyond b") ? &form.b : &form.a;
        QCOMPARE(clerk.Focus(), resting);
        // The clerk is not stranded: the field takes keys, and the way back is open.
        if (resting == &form.a) {
            // After the row with "7" the field is full at length 1, so it is emptied before
            // another digit can fit. The 5 fills it again and must once more leave the focus where
            // it is.
            form.a.SetText({});
            clerk.Type("5");
            QCOMPARE(form.a.text(), "5");
        }
        // The upward links are set this late so that Up has a neighbour able to take the focus,
        // whether the clerk rests on a or on b.
        form.a.SetmvUp(&form.c);
        form.b.SetmvUp(&form.c);
        clerk.Press(Qt::Key_Up);
        QCOMPARE(clerk.Focus(), &form.c);
    }

    void aTotalSetDuringAMoveShowsItsDisplayForm_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("Return") << false;
        QTest::newRow("click") << true;
    }

    // Leaving a with 10 emits OnModified, which sets b to 10 * 1234 = 12340 in the middle of the
    // move. Return passes through the read-only b on its way to c and the click goes to c
    // directly, but b must show "12,340" both times.
    void aTotalSetDuringAMoveShowsItsDisplayForm()
    {
        QFETCH(bool, byClick);
        ChainForm form;
        MakeNumeric(form.a, ntInteger, 99);
        MakeNumeric(form.b, ntInteger, 99999);
        form.b.setReadOnly(true);
        connect(&form.a, &TSEdit::OnModified, [&] { form.b.SetAsInteger(form.a.AsInteger() * 1234); });
        Clerk clerk(form);
        clerk.Type("10");
        if (byClick)
            clerk.Click(form.c);
        else
            clerk.Type("\n");
        QCOMPARE(clerk.Focus(), &form.c);
        QCOMPARE(form.b.text(), "12,340");
    }

    // By its exit keys c can be left with Return but not with the mouse, and d is read-only. A
    // click on either makes b exit and then enter again. The mvUndefined link of d already names b
    // before the first click.
    void aClickGoesToTheEntryWithoutMouseExit()
    {
        ChainForm form;
        form.c.SetExitKeys(ekReturn);
        form.d.setReadOnly(true);
        Clerk clerk(form);
        clerk.Type("\n");
        QCOMPARE(form.d.mvUndefined(), &form.b);
        form.Events();
        for (const TSEdit* edit : {&form.c, &form.d}) {
            clerk.Click(*edit);
            QCOMPARE(form.Events(), "b exit, b enter");
        }
    }

    // 31 February is refused by Return and by the click alike: the typed text stays, and "clicked"
    // is missing from the log. Escape brings back the committed date in its display form,
    // "2012/01/06", after which the same click gets through.
    void anErrorKeepsTheFocusAndTheCommittedText()
    {
        ChainForm form;
        form.a.SetNumericType(ntDateymd);
        form.a.SetAsString("2012/1/6");
        Clerk clerk(form);
        clerk.Type("2012/2/31\n");
        QCOMPARE(form.Events(), "a enter, a error, a enter");
        QCOMPARE(form.a.ErrorType(), erDate);
        QCOMPARE(form.a.text(), "2012/2/31");

        clerk.Click(form.button);
        QCOMPARE(form.Events(), "a error, a enter");
        QCOMPARE(clerk.Focus(), &form.a);

        clerk.Press(Qt::Key_Escape);
        QCOMPARE(form.a.text(), "2012/01/06");
        clerk.Click(form.button);
        QCOMPARE(form.Events(), "a exit, clicked");
    }

    // The click reaches the form while the other window is the active one. Changing windows logs
    // no error by itself; the click does, and the button does not report "clicked".
    void aClickThatComesBeforeTheActivationIsRefusedToo()
    {
        ChainForm form;
        form.a.SetNumericType(ntTimehm);
        Clerk clerk(form);
        clerk.Type("25:00");
        QWidget other;
        Clerk elsewhere(other);
        clerk.Click(form.button);
        QCOMPARE(form.Events(), "a enter, a error, a enter");
    }

    // Two Returns on the unchanged "1234" give two rounds of "a modified, a enter", so a refusal
    // is not remembered as an answer. CancelBuff stays "0", as the refused value was not
    // committed.
    void aRefusedValueIsRefusedAgain()
    {
        ChainForm form;
        MakeNumeric(form.a, ntInteger, 9999);
        form.a.SetAlignment(taRightJustify);
        connect(&form.a, &TSEdit::OnModifyEx, [](QObject*, bool& accept) { accept = false; });
        Clerk clerk(form);
        form.Events();
        clerk.Type("1234\n\n");
        QCOMPARE(form.Events(), "a modified, a enter, a modified, a enter");
        QCOMPARE(form.a.text(), "1234");
        QCOMPARE(form.a.CancelBuff(), "0");
    }

    void aNeededNumberCannotBeSkipped()
    {
        ChainForm form;
        MakeNumeric(form.a, ntInteger, 9999);
        form.a.SetNeed(true);
        Clerk clerk(form);
        clerk.Type("\t\t");
        QCOMPARE(form.Events(), "a enter, a error, a enter, a error, a enter");
        QCOMPARE(form.a.ErrorType(), erNeeded);
    }

    // The minimum of 100 applies to a number that was entered. An empty optional field has none,
    // so Tab leaves without an error and the text stays empty.
    void anOptionalCodeCanBeSkippedWhateverItsMinimum()
    {
        ChainForm form;
        MakeNumeric(form.a, ntZeroFillInteger, 999);
        form.a.SetMinValue(100);
        Clerk(form).Type("\t");
        QCOMPARE(form.Events(), "a enter, a exit, b enter");
        QCOMPARE(form.a.text(), "");
    }

    void theControlReachedMayDeleteTheOneLeft_data()
    {
        QTest::addColumn<bool>("isCombo");
        QTest::addColumn<QString>("how");
        for (const char* how : {"Return", "Right", "Tab", "passing", "finishing"}) {
            QTest::addRow("edit, %s", how) << false << how;
            QTest::addRow("combo box, %s", how) << true << how;
        }
    }

    // The handler of b deletes the control that the focus has just left, possibly while that
    // control is still handling the key that caused the move. The rows cover the different ways
    // out, for an edit and for a combo box.
    void theControlReachedMayDeleteTheOneLeft()
    {
        QFETCH(bool, isCombo);
        QFETCH(QString, how);
        ChainForm form;
        const QPointer<QWidget> doomed =
            isCombo ? static_cast<QWidget*>(new TSComboBox(&form)) : new TSEdit(&form);
        ChainedControl::Of(doomed)->SetmvRight(&form.b);
        // When passing, the control is read-only, so the Return typed in a runs through it to b
        // and no second stroke is sent. The property is spelled differently in the two classes.
        doomed->setProperty(isCombo ? "ReadOnly" : "readOnly", how == "passing");
        if (auto* combo = qobject_cast<TSComboBox*>(doomed))
            combo->addItem("x");
        else
            doomed->setProperty("MoveFullChar", true);
        form.a.SetmvRight(doomed);
        // The handler holds its own QPointer, which turns null with the deletion, so entering b
        // again would merely delete null.
        connect(&form.b, &TSEdit::OnEnter, [doomed] { delete doomed; });

        Clerk clerk(form);
        clerk.Type("\n");
        if (how == "Right")
            clerk.Press(Qt::Key_Right);
        else if (how == "finishing" && isCombo)
            clerk.Press(Qt::Key_Down);
        else if (how == "finishing")
            clerk.Commit("あい");
        else if (how != "passing")
            clerk.Type(how == "Tab" ? "\t" : "\n");
        QVERIFY(!doomed);
        QCOMPARE(clerk.Focus(), &form.b);
    }

    // The 7 exceeds the limit of 5. Opening the box, closing it and activating the form again must
    // not check the field anew: the Return and the click are two attempts, and the log has exactly
    // two errors.
    void aMessageBoxDoesNotValidateAgain()
    {
        ChainForm form;
        MakeNumeric(form.a, ntInteger, 5);
        connect(&form.a, &TSEdit::OnEditError, [&] {
            QMessageBox box(QMessageBox::Warning, "", "Too many", QMessageBox::Ok, &form);
            QTimer::singleShot(0, &box, [&box] { Clerk(box).Press(Qt::Key_Return); });
            box.exec();
        });
        Clerk clerk(form);
        clerk.Type("7\n");
        Clerk again(form);
        clerk.Click(form.button);
        Clerk onceMore(form);
        QCOMPARE(form.Events(), "a enter, a error, a enter, a error, a enter");
        QCOMPARE(QApplication::focusWidget(), &form.a);
    }

    // Going to the other form and back logs no exit and no second enter. The text is not selected
    // again either, or the z would have replaced the x instead of giving "xz".
    void anotherWindowIsNoExit()
    {
        ChainForm form;
        ChainForm other;
        Clerk(form).Type("x");
        Clerk(other).Type("y");
        Clerk(form).Type("z");
        QCOMPARE(form.Events(), "a enter");
        QCOMPARE(form.a.text(), "xz");
    }

    void handlersMayDeleteNeighboursAndThrow()
    {
        // Declared before the form, so it outlives the form and is still there while the form's
        // fields are destroyed.
        RecordedServices services;
        ChainForm form;
        const QPointer doomed = new TSEdit(&form);
        form.a.SetmvRight(doomed);
        connect(&form.a, &TSEdit::OnModified, [doomed] { delete doomed; });
        connect(&form.b, &TSEdit::OnModified, [] { throw Exception("no stock"); });
        Clerk clerk(form);
        clerk.Type("x\n");
        // The neighbour was deleted while Return was moving towards it, and the link must then
        // read as null instead of pointing to freed memory.
        QVERIFY(!form.a.mvRight());

        const QPointer clicked = new QPushButton(&form);
        clicked->show();
        // Leaving a deletes the very button whose click causes the exit, so the click loses its
        // target halfway.
        connect(&form.a, &TSEdit::OnExit, [clicked] { delete clicked; });
        SetFocus(&form.a);
        clerk.Click(*clicked);
        QVERIFY(!clicked);

        // The exception thrown in the handler of b is recorded once and does not break the move
        // off: b has clWindow afterwards, the colour of a field that has been left.
        clerk.Click(form.b);
        clerk.Type("y\n");
        QCOMPARE(services.Exceptions, QStringList{"no stock"});
        QCOMPARE(form.b.Color(), clWindow);
    }
};

// Generates a main function that creates the application and runs the private slots. The moc file
// has to be included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(FocusChainTest)
#include "FocusChainTest.moc"
