/*
 * Checks what the edits, and in places the combo box, make of typed, pasted and composed input:
 * which characters stay, where a length cuts the text, when the focus moves on and what Escape
 * restores. Most tests set up a ChainForm and let a Clerk act as the user in a, which has the
 * focus at first; a tab or Return leads on to b. Text is usually compared while its field still
 * has the focus, because leaving a field commits the value and may show it in another form, such
 * as "3,456" for a typed 3456. The tables pair an input with the exact text expected from it.
 */
#include <kivaro/shared/Globals.h>

#include "ChainForm.h"
#include "support/Clerk.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

// Nothing is kept between the tests. Where a test has a form and a Clerk, the form is declared
// first, so the Clerk is destroyed before it.
class EditKeysTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void filtering_data()
    {
        QTest::addColumn<TNumericType>("type");
        QTest::addColumn<TCharTypes>("signs");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // The set a new edit starts with, read from a temporary one so that the table follows the
        // default.
        const TCharTypes all = TSEdit().CharTypes();
        QTest::newRow("untyped") << ntDontCare << all << "a,-.'\"/"
                                 << "a,-.'\"/";
        // The set governs comma, point and quotes as well as the minus; the slash passes without
        // belonging to it.
        QTest::newRow("untyped, few signs") << ntDontCare << TCharTypes(ctMinus) << "a,-.'\"/"
                                            << "a-/";
        // The comma, the letter, the second minus, the second point and the trailing "/:" are
        // dropped. What stays is "-123" and ".45".
        QTest::newRow("decimal") << ntExtend << all << "-1,2a-3.4.5/:"
                                 << "-123.45";
        QTest::newRow("late minus") << ntExtend << all << "1-2"
                                    << "12";
        // With an empty set even a leading minus is dropped. The full-width digit is dropped too
        // when typed, although a commit would turn it into a plain one.
        QTest::newRow("integer") << ntInteger << TCharTypes() << "-1.5+１"
                                 << "15";
        // Point, minus, star, plus and colon each become a slash, so the four signs after the 3
        // give four slashes; only the letter is lost. A time turns its signs into colons in the
        // same way.
        QTest::newRow("date") << ntDateymd << all << "1.2-3*+:/x"
                              << "1/2/3////";
        QTest::newRow("time") << ntTimehms << all << "1/2.-*"
                              << "1:2:::";
    }

    void filtering()
    {
        QFETCH(TNumericType, type);
        QFETCH(TCharTypes, signs);
        QFETCH(QString, typed);
        ChainForm form;
        form.a.SetCharTypes(signs);
        form.a.SetNumericType(type);
        Clerk(form).Type(typed);
        QTEST(form.a.text(), "text");
    }

    void handlersMayChangeOrConsumeKeys()
    {
        ChainForm form;
        // Setting the key to 0 swallows it, so "x" leaves no character.
        connect(&form.a, &TSEdit::OnKeyDown, [](QObject*, int& key) { key = key == Qt::Key_X ? 0 : key; });
        // The handler still sees the small "y", before the upper case is applied, and its "z" then
        // becomes "Z".
        connect(&form.a, &TSEdit::OnKeyPress,
                [](QObject*, char32_t& key) { key = key == U'y' ? U'z' : key; });
        form.a.SetCharCase(ecUpperCase);
        Clerk(form).Type("wxy");
        QCOMPARE(form.a.text(), "WZ");
    }

    void theLengthCountsHalfWidths()
    {
        ChainForm form;
        form.a.SetMaxLength(5);
        QSignalSpy texts(&form.a, &QLineEdit::textChanged);
        Clerk clerk(form);

        // A full-width character counts as two, so three need 6 of the 5 places. Two are kept, and
        // the place left over stays empty rather than holding half a character.
        clerk.Paste("あいう");
        QCOMPARE(form.a.text(), "あい");
        QCOMPARE(texts.last().first(), "あい");

        form.a.Clear();
        clerk.Type("abcdefg");
        clerk.Press(Qt::Key_Home);
        // The field is full, so a character typed at the front is refused; it does not push out
        // the "e" at the end.
        clerk.Type("x");
        QCOMPARE(form.a.text(), "abcde");

        clerk.Press(Qt::Key_Delete);
        // After the deletion "bcde" leaves one place, so only the "1" of the paste goes in.
        clerk.Paste("123");
        QCOMPARE(form.a.text(), "1bcde");
    }

    void aPasteTakesOneLine()
    {
        ChainForm form;
        Clerk clerk(form);
        clerk.Paste("a\tb\nc");
        // The tab becomes a space, and the text ends at the line break.
        QCOMPARE(form.a.text(), "a b");
    }

    void aRightAlignedNumberWorksLikeACalculator()
    {
        ChainForm form;
        MakeNumeric(form.b, ntCurrency, 99999);
        form.b.SetAlignment(taRightJustify);
        form.b.SetAsInteger(1200);
        Clerk clerk(form);
        clerk.Type("\n");
        // While the field has the focus the number stands without its thousands separator.
        QCOMPARE(form.b.text(), "1200");

        // Neither Home nor a click near the left edge moves the caret from the right end, so the 5
        // is appended: 1200 becomes 12005. Delete then clears the whole number, and Escape brings
        // back the value from before the typing.
        clerk.Press(Qt::Key_Home);
        clerk.Click(form.b, {2, 5});
        clerk.Type("5");
        QCOMPARE(form.b.text(), "12005");
        clerk.Press(Qt::Key_Delete);
        QCOMPARE(form.b.text(), "");
        clerk.Press(Qt::Key_Escape);
        QCOMPARE(form.b.text(), "1200");

        // The first digit now replaces the 1200 instead of extending it. Left does not move within
        // the number but leaves for a, which brings the separator back.
        form.b.SetFirstPressClear(true);
        clerk.Type("3456");
        clerk.Press(Qt::Key_Left);
        QCOMPARE(clerk.Focus(), &form.a);
        QCOMPARE(form.b.text(), "3,456");
    }

    // The "0" only stands for an empty value, so a digit or a minus takes its place wherever the
    // click went. A point keeps it, which makes ".5" into "0.5".
    void theZeroOfAnEmptyNumberIsReplaced_data()
    {
        QTest::addColumn<int>("clickAt");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("left edge") << 1 << "5"
                                   << "5";
        QTest::newRow("left edge, minus") << 1 << "-5"
                                          << "-5";
        QTest::newRow("right edge") << 60 << "5"
                                    << "5";
        QTest::newRow("point") << 60 << ".5"
                               << "0.5";
    }

    void theZeroOfAnEmptyNumberIsReplaced()
    {
        QFETCH(int, clickAt);
        QFETCH(QString, typed);
        ChainForm form;
        MakeNumeric(form.b, ntExtend, 99, 1);
        // Puts -5 within the range for the row with the minus.
        form.b.SetMinValue(-99);
        Clerk clerk(form);
        clerk.Click(form.b, {clickAt, form.b.height() / 2});
        QCOMPARE(form.b.text(), "0");
        clerk.Type(typed);
        QTEST(form.b.text(), "text");
    }

    void anUntypedEditIsClearedByAnyFirstCharacter()
    {
        ChainForm form;
        form.a.SetAlignment(taRightJustify);
        form.a.SetFirstPressClear(true);
        form.a.SetCharTypes({});
        form.a.SetText("old");
        // The comma is itself filtered out, since the set of signs is empty, yet as a first key it
        // still clears "old".
        Clerk(form).Type(",");
        QCOMPARE(form.a.text(), "");
    }

    void theSelectionMayOutlastTheFocus()
    {
        ChainForm form;
        form.a.SetText("kept");
        form.a.SetHideSelection(false);
        form.b.SetText("dropped");
        // Two tabs go from a through b to c. Each edit selects its text on entry, and only a, with
        // HideSelection off, still has its selection afterwards.
        Clerk(form).Type("\t\t");
        QCOMPARE(form.a.selectedText(), "kept");
        QCOMPARE(form.b.selectedText(), "");
    }

    void aLongCodeKeepsEveryDigit()
    {
        ChainForm form;
        MakeNumeric(form.a, ntZeroFillInteger, 9999999999999999);
        Clerk clerk(form);
        // The number is committed, entered again from b and committed a second time, so a loss in
        // either direction would show. The maximum lies above 2^53, beyond which a double can no
        // longer hold every integer.
        clerk.Type("1234567890123456\n");
        clerk.Press(Qt::Key_Left);
        clerk.Type("\t");
        QCOMPARE(form.a.text(), "1234567890123456");
        QCOMPARE(form.a.AsInteger(), 1234567890123456);
    }

    void aFullFieldMovesOn()
    {
        ChainForm form;
        form.a.SetMaxLength(3);
        form.a.SetMoveFullChar(true);
        form.a.SetText("abc");
        Clerk clerk(form);

        // The field is full with "abc" on entry, but the first key replaces that text, so the
        // field now holds one character and the focus must stay.
        clerk.Type("1");
        QCOMPARE(clerk.Focus(), &form.a);
        // With b hidden, the third character leads straight to c, and the 4 still waiting in the
        // same input lands there.
        form.b.hide();
        clerk.Type("234");
        QCOMPARE(form.a.text(), "123");
        QCOMPARE(form.c.text(), "4");
    }

    void aReadOnlyEditKeepsItsText()
    {
        TSEdit edit;
        // Being read-only binds the user only: SetText below still works. The three settings after
        // it would each give a key a way to clear the text or to leave.
        edit.setReadOnly(true);
        edit.SetAlignment(taRightJustify);
        edit.SetFirstPressClear(true);
        edit.SetMoveFullChar(true);
        edit.SetText("kept");
        Clerk clerk(edit);
        clerk.Type("x");
        clerk.Press(Qt::Key_Delete);
        QCOMPARE(edit.text(), "kept");
    }

    void keyPreviewShowsUsedKeys()
    {
        ChainForm form;
        QList<int> keys;
        for (TSEdit* edit : {&form.a, &form.b, &form.c})
            connect(edit, &TSEdit::OnKeyDown, [&](QObject*, int& key) { keys.append(key); });
        form.b.SetKeyPreview(true);
        Clerk clerk(form);
        clerk.Press(Qt::Key_Return);
        clerk.Press(Qt::Key_Right);
        // Return moved on from a, which has no KeyPreview, and its handler never heard of it. In b
        // the Right key is reported and still moves the focus to c.
        QCOMPARE(keys, QList<int>{Qt::Key_Right});
        QCOMPARE(clerk.Focus(), &form.c);
    }

    void returnStaysInsideADialogAndEscapeClosesIt()
    {
        QDialog dialog;
        TSEdit edit(&dialog);
        QPushButton ok(&dialog);
        ok.setDefault(true);
        connect(&ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        Clerk clerk(dialog);
        // Return commits "a" without pressing the default button. The "b" is not committed, so
        // Escape takes it back and closes the dialog with the same key press.
        clerk.Type("a\nb");
        QVERIFY(dialog.isVisible());
        clerk.Press(Qt::Key_Escape);
        QCOMPARE(edit.text(), "a");
        QCOMPARE(dialog.result(), QDialog::Rejected);
        QVERIFY(!dialog.isVisible());

        // Now Return is no longer used for moving on and reaches the default button, which accepts
        // the dialog.
        edit.SetReturnNext(false);
        Clerk(dialog).Type("\n");
        QCOMPARE(dialog.result(), QDialog::Accepted);
    }

    // The restored text is what the empty field shows with the focus: "0" for a number and nothing
    // for a date or a combo box.
    void escapeClosesADialogFromEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("restored");
        QTest::newRow("number") << "number"
                                << "0";
        QTest::newRow("date") << "date"
                              << "";
        QTest::newRow("combo box") << "combo box"
                                   << "";
    }

    void escapeClosesADialogFromEveryField()
    {
        QFETCH(QString, field);
        QDialog dialog;
        TSEdit number(&dialog);
        MakeNumeric(number, ntInteger, 99);
        TSEdit date(&dialog);
        date.SetNumericType(ntDateymd);
        TSComboBox combo(&dialog);
        // The cast gives the branches a common type, as pointers to an edit and to a combo box do
        // not convert to each other.
        QWidget* focus = field == "number" ? &number
                         : field == "date" ? &date
                                           : static_cast<QWidget*>(&combo);
        focus->setFocus();
        Clerk clerk(dialog);
        clerk.Type("12");
        clerk.Press(Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QTEST(focus->property(field == "combo box" ? "currentText" : "text").toString(), "restored");
    }

    void escapeInAnOpenListOnlyClosesTheList()
    {
        QDialog dialog;
        TSComboBox combo(&dialog);
        combo.addItems({"cash", "card"});
        Clerk clerk(dialog);
        combo.SetDroppedDown(true);
        // The popup has to be active before the key is sent; otherwise Escape could reach the
        // dialog and close it.
        QTRY_VERIFY(QApplication::activePopupWidget());
        clerk.Press(Qt::Key_Escape);
        QVERIFY(!combo.DroppedDown());
        QVERIFY(dialog.isVisible());
    }

    void theInputMethodGivesAReading()
    {
        ChainForm form;
        form.a.SetMaxLength(4);
        QSignalSpy readings(&form.a, &TSEdit::OnCompositionStr);
        Clerk clerk(form);
        // "やまだ" needs 6 places of 4, so a composition is not held to the length. The last step has
        // no kana left, so the reading comes from the step before it.
        for (const char* preedit : {"や", "やま", "やまだ", "山田"})
            clerk.Compose(preedit);
        QVERIFY(FComposission);
        clerk.Commit("山田");
        QCOMPARE(form.a.text(), "山田");
        QCOMPARE(readings.size(), 1);
        // The reading is given in half-width kana, where "だ" takes two characters, the letter and
        // its voicing mark.
        QCOMPARE(readings.first().last(), "ﾔﾏﾀﾞ");
    }

    void committedTextIsFilteredAndCut()
    {
        ChainForm form;
        form.a.SetMaxLength(5);
        MakeNumeric(form.b, ntInteger, 999);
        Clerk clerk(form);
        // Each kanji counts as two, the first one also when it is a surrogate pair. Two of them
        // make 4, the third would make 6 of 5, and the text ends there: the "A" is not pulled
        // forward into the free place.
        clerk.Commit("𠮷田屋A");
        QCOMPARE(form.a.text(), "𠮷田");
        clerk.Type("\n");
        // A number does without its thousands separator, but not without a character that joins two numbers.
        clerk.Commit("1円２3");
        QCOMPARE(form.b.text(), "0");
        clerk.Commit("1，２3");
        QCOMPARE(form.b.text(), "123");
    }

    // A commit into a typed edit is first turned into the characters its keys would give and then
    // taken as a whole or not at all. A typed "1-2" loses its minus and gives "12", whereas the
    // same commit leaves the edit empty. An untyped edit keeps the committed characters as they
    // are.
    void commitsAreTakenAsTheKeysMeant_data()
    {
        QTest::addColumn<TNumericType>("type");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << ntInteger << "１２３"
                                 << "123";
        QTest::newRow("decimal") << ntExtend << "－１．５"
                                 << "-1.5";
        QTest::newRow("date") << ntDateymd << "２０１２／４．５"
                              << "2012/4/5";
        QTest::newRow("time") << ntTimehm << "９：３０"
                              << "9:30";
        QTest::newRow("untyped") << ntDontCare << "１２３"
                                 << "１２３";
        // What the minus, slash, full stop and colon keys give in each mode of the input method.
        QTest::newRow("hiragana minus") << ntInteger << "−４５"
                                        << "-45";
        QTest::newRow("long vowel as minus") << ntExtend << "ー１２。５"
                                             << "-12.5";
        QTest::newRow("half-width katakana") << ntExtend << "ｰ12｡5"
                                             << "-12.5";
        QTest::newRow("hiragana slash") << ntDateymd << "２０２４・４・５"
                                        << "2024/4/5";
        QTest::newRow("half-width middle dot") << ntDateymd << "2024･4･5"
                                               << "2024/4/5";
        QTest::newRow("hiragana colon") << ntTimehm << "１２：３０"
                                        << "12:30";
        QTest::newRow("untyped signs") << ntDontCare << "ー・。"
                                       << "ー・。";
        // Refused whole.
        QTest::newRow("a point in an integer") << ntInteger << "１２．５"
                                               << "";
        QTest::newRow("a sign inside") << ntExtend << "１−２"
                                       << "";
        QTest::newRow("too long") << ntInteger << "１２３４"
                                  << "";
        QTest::newRow("kanji in a date") << ntDateymd << "2024年4月5日"
                                         << "";
    }

    void commitsAreTakenAsTheKeysMeant()
    {
        QFETCH(TNumericType, type);
        QFETCH(QString, committed);
        ChainForm form;
        MakeNumeric(form.a, type, 999, 1);
        // Allows negative input. The "-45" of one row is below this bound and still expected,
        // since the text is read before the field is left.
        form.a.SetMinValue(-9);
        Clerk clerk(form);
        clerk.Compose(committed);
        clerk.Commit(committed);
        QTEST(form.a.text(), "text");
    }

    // The ways of pasting must give the same result, so each one gets all three rows. Return out
    // of an edit reports a move with 39, the number of Right. The refused paste logs no "b
    // modified", because the value never changed.
    void aPasteIsTypedIntoANumber_data()
    {
        QTest::addColumn<Clerk::PasteBy>("door");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("events");
        const QList<std::pair<const char*, Clerk::PasteBy>> doors{
            {"Ctrl+V", Clerk::PasteBy::ControlV},
            {"Shift+Insert", Clerk::PasteBy::ShiftInsert},
            {"menu", Clerk::PasteBy::ContextMenu}};
        for (const auto& [name, door] : doors) {
            // In the place of the "0" that stands for the empty value, as a typed sign would be.
            QTest::addRow("a sign, by %s", name) << door << "-5"
                                                 << "-5"
                                                 << "-5"
                                                 << "b modified, b exit, c enter, b move 39";
            QTest::addRow("one line, by %s", name) << door << "１２\r\n3"
                                                   << "12"
                                                   << "12"
                                                   << "b modified, b exit, c enter, b move 39";
            // Refused at once, and not emptied on the way out.
            QTest::addRow("a sign inside, by %s", name) << door << "1-2"
                                                        << "0"
                                                        << ""
                                                        << "b exit, c enter, b move 39";
        }
    }

    void aPasteIsTypedIntoANumber()
    {
        QFETCH(Clerk::PasteBy, door);
        QFETCH(QString, pasted);
        ChainForm form;
        MakeNumeric(form.b, ntInteger, 999);
        form.b.SetMinValue(-999);
        Clerk clerk(form);
        clerk.Click(form.b, {form.b.width() - 4, form.b.height() / 2});
        QCOMPARE(form.b.text(), "0");
        // The caret stands behind the "0", so a plain insertion of "-5" would give "0-5".
        QCOMPARE(form.b.cursorPosition(), 1);

        clerk.Paste(pasted, door);
        QTEST(form.b.text(), "shown");
        form.Events();
        clerk.Type("\n");
        // Without the focus an empty number shows nothing, so after the refused paste the "0"
        // gives way to an empty text.
        QTEST(form.b.text(), "left");
        QTEST(form.Events(), "events");
    }

    void aClosedInputMethodStaysOut()
    {
        ChainForm form;
        TSComboBox combo(&form);
        form.layout()->addWidget(&combo);
        Clerk clerk(form);
        // Asks the object with the focus, as the platform does, whether it wants an input method
        // at all.
        const auto acceptsInputMethod = [] {
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        QVERIFY(acceptsInputMethod());
        for (const TImeMode mode : {imClose, imDisable}) {
            form.a.SetImeMode(mode);
            QVERIFY(!acceptsInputMethod());
            // Qt sets the input method attribute of a line edit anew when its read-only state
            // changes, so switching back and forth could let a closed input method in again.
            form.a.setReadOnly(true);
            form.a.setReadOnly(false);
            QVERIFY(!acceptsInputMethod());
        }
        form.a.SetImeMode(imHira);
        QVERIFY(acceptsInputMethod());

        // Set before the combo box has the focus and changed below while it has it; both have to
        // work.
        combo.SetImeMode(imClose);
        clerk.Click(combo);
        QVERIFY(!acceptsInputMethod());
        combo.SetImeMode(imOpen);
        QVERIFY(acceptsInputMethod());
    }

    void aCommitGoesOnWhereAFullFieldLeads_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("texts");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("readings");
        // The texts are those of a to d, joined with "|". Each half-width kana fills one field and
        // moves on, so three of them leave the focus in the empty d.
        QTest::newRow("one each") << QList{1, 1, 1, 1} << "ｱｲｳ"
                                  << "ｱ|ｲ|ｳ|"
                                  << "d" << 1;
        QTest::newRow("full widths count twice") << QList{6, 6, 6, 6} << "あいう"
                                                 << "あいう|||"
                                                 << "b" << 1;
        // Two characters take 4 of 5 places and the third needs 2, so it goes to b whole.
        QTest::newRow("one that does not fit") << QList{5, 4, 4, 4} << "あいう"
                                               << "あい|う||"
                                               << "b" << 1;
        // Round the ring and back: the commit is refused whole.
        QTest::newRow("one that fits nowhere") << QList{1, 1, 1, 1} << "あ"
                                               << "|||"
                                               << "a" << 0;
        // The part that fits is kept and gives a reading; the rest is dropped after the search
        // round the ring, with the focus left in b.
        QTest::newRow("the rest fits nowhere") << QList{1, 1, 1, 1} << "ｱあ"
                                               << "ｱ|||"
                                               << "b" << 1;
    }

    void aCommitGoesOnWhereAFullFieldLeads()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QString, committed);
        ChainForm form;
        const QList edits{&form.a, &form.b, &form.c, &form.d};
        for (int i = 0; i < edits.size(); ++i) {
            edits[i]->SetMaxLength(lengths[i]);
            edits[i]->SetMoveFullChar(true);
        }
        // Counted at a alone, where the composition began, even when the commit runs on into other
        // edits.
        QSignalSpy readings(&form.a, &TSEdit::OnCompositionStr);
        Clerk clerk(form);
        clerk.Compose("あいう");
        clerk.Commit(committed);
        QTEST(QStringList({form.a.text(), form.b.text(), form.c.text(), form.d.text()}).join('|'), "texts");
        QTEST(clerk.Focus()->objectName(), "focus");
        QTEST(int(readings.size()), "readings");
    }

    // Where no input method ends a composition, QLineEdit would count positions with it still in the text.
    void aCompositionLeftBehindKeepsTheCaretInTheText_data()
    {
        QTest::addColumn<bool>("combo");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("text");
        // An empty combination stands for a click in place of a key.
        const QKeyCombination click{};
        for (const bool combo : {false, true}) {
            const char* field = combo ? "combo box" : "edit";
            // The composed "1E400" never becomes text. Backspace then takes the "b" off "ab", or
            // finds nothing to delete once Escape has restored the empty text.
            QTest::addRow("%s, Ctrl+Del", field)
                << combo << false << (Qt::ControlModifier | Qt::Key_Delete) << "a";
            QTest::addRow("%s, click after it", field) << combo << false << click << "a";
            QTest::addRow("%s, text restored, Ctrl+Del", field)
                << combo << true << (Qt::ControlModifier | Qt::Key_Delete) << "";
            QTest::addRow("%s, text restored, click", field) << combo << true << click << "";
        }
    }

    void aCompositionLeftBehindKeepsTheCaretInTheText()
    {
        QFETCH(bool, combo);
        QFETCH(bool, restore);
        QFETCH(QKeyCombination, key);
        ChainForm form;
        TSComboBox box(&form);
        form.layout()->addWidget(&box);
        QLineEdit& field = combo ? *box.lineEdit() : form.a;
        Clerk clerk(form);
        if (combo)
            clerk.Click(box);
        clerk.Type("ab");
        clerk.Compose("1E400");
        if (restore)
            clerk.Press(Qt::Key_Escape);
        if (key == QKeyCombination())
            clerk.Click(field, {field.width() - 2, field.height() / 2});
        else
            clerk.Press(key.key(), key.keyboardModifiers());
        // With the five composed characters counted, the caret could stand at 7 in a text of 2,
        // and the Backspace below would miss the "b".
        QVERIFY2(field.cursorPosition() <= field.text().size(),
                 qPrintable(QString::number(field.cursorPosition())));
        clerk.Press(Qt::Key_Backspace);
        QTEST(field.text(), "text");
    }

    void eventsTellOnlyWhatTheEditKeeps()
    {
        ChainForm form;
        form.a.SetMaxLength(6);
        QStringList changes;
        connect(&form.a, &TSEdit::OnChange, [&] { changes.append(form.a.text()); });
        QSignalSpy readings(&form.a, &TSEdit::OnCompositionStr);
        Clerk clerk(form);
        clerk.Compose("やまだ");
        clerk.Commit("ヤマダ");
        // The field is full with three characters of two places each, so this commit is refused
        // and gives neither a change nor a reading.
        clerk.Compose("しょう");
        clerk.Commit("商");
        clerk.Type("x");
        QCOMPARE(form.a.text(), "ヤマダ");
        // The commit arrives one character at a time, each with its own change. Composing and the
        // refused "x" add none.
        QCOMPARE(changes, QStringList({"ヤ", "ヤマ", "ヤマダ"}));
        QCOMPARE(readings.size(), 1);
    }
};

QTEST_MAIN(EditKeysTest)
#include "EditKeysTest.moc"
