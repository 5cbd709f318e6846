// Values typed into Qt Designer's property editor, key by key as the user types them.
#include "Designer.h"
#include "Values.h"

#include <kivaro/barcode/CBarCode.h>
#include <kivaro/binding/DBFrontEnd.h>
#include <kivaro/decor/KvStdCtrls.h>
#include <kivaro/grid/SDBGrid.h>
#include <kivaro/input/SEdit.h>
#include <kivaro/platform/forms/Form.h>
#include <support/RecordedServices.h>

#include <QApplication>
#include <QDesignerPropertyEditorInterface>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUndoStack>

using namespace Kivaro;

// Types text into the property editor and compares the component's getter, the text that the
// editor then shows, and the messages recorded by RecordedServices. The last argument of Type says
// how the typing ends: with Return, by leaving the field, by staying in it or by taking an offer.
// A value may come out as typed, corrected or refused. Each test builds its own designer and
// components. Recorded messages add up through a test, so later checks skip or count the earlier
// ones. The member `saved` brings the form's text from the save action back to its test.
class PropertyEditorTest : public QObject
{
    Q_OBJECT

    QString saved;

private Q_SLOTS:
    void initTestCase() { Designer::Core(); }

    void ATypedValueIsCheckedOnceItIsComplete()
    {
        const RecordedServices services;
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        designer.Set(edit, "NumericType", ntInteger);
        designer.Set(edit, "MaxValue", 999LL);
        designer.Set(edit, "MinValue", 100LL);

        // Checked key by key, the first 5 would already lie below the minimum of 100 and bring a
        // message. The empty message list shows that the setter met just the whole 5000.
        designer.Type(edit, "MaxValue", "5000", Designer::PressReturn);
        QCOMPARE(edit->MaxValue(), 5000);
        QCOMPARE(Designer::Shown("MaxValue"), "5000");
        QCOMPARE(services.Messages, QStringList());
        // A value that the setter corrects is reported once, and shown as corrected.
        designer.Type(edit, "MaxValue", "50", Designer::LeaveField);
        QCOMPARE(edit->MaxValue(), 100);
        QCOMPARE(Designer::Shown("MaxValue"), "100");
        QCOMPARE(services.Messages, QStringList{"最大値が最小値を下回っています"});
        QCOMPARE(Lost(designer), "");
        // The designer makes one edit of the writes of one property.
        designer.History().undo();
        // One undo passes over both typed results, 100 and 5000, and returns to the 999 set before
        // the typing. MaxLength must follow it back to the three digits of 999.
        QVERIFY(edit->MaxValue() == 999 && edit->MaxLength() == 3);

        auto* binding = Drop<TDBFrontEnd>(designer);
        // CODE is the one field that the binding knows, so VERSION and NAME below are unknown to
        // it.
        designer.Set(binding, "Items", QStringList{R"({"FieldName":"CODE"})"});
        designer.Type(binding, "ExclusiveField", "VERSION", Designer::PressReturn);
        QCOMPARE(binding->ExclusiveField(), "");
        QCOMPARE(Designer::Shown("ExclusiveField"), "");
        QCOMPARE(services.Messages.mid(1), QStringList{"ﾌｨｰﾙﾄﾞ名:VERSIONは存在しません。"});
        designer.Type(binding, "ExclusiveField", "CODE", Designer::LeaveField);
        QCOMPARE(binding->ExclusiveField(), "CODE");
        // One unknown name refuses the whole list: CODE exists, yet Key stays empty because of
        // NAME.
        designer.Type(binding, "Key", "CODE;NAME", Designer::PressReturn);
        QCOMPARE(binding->Key(), "");
        QCOMPARE(Designer::Shown("Key"), "");
        QCOMPARE(services.Messages.mid(2), QStringList{"ﾌｨｰﾙﾄﾞ名:NAMEは存在しません。"});
        designer.Type(binding, "Key", "CODE", Designer::LeaveField);
        QCOMPARE(binding->Keys(), QStringList{"CODE"});
        // Three messages for the three bad inputs, 50, VERSION and NAME, so the valid ones typed
        // after them added none.
        QCOMPARE(services.Messages.size(), 3);
    }

    // Saving while a value is still being typed stores what the component takes, not what may not load.
    void AFormSavedWhileAValueIsTypedHoldsTheCheckedValue_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("shortcut") << "shortcut";
        QTest::newRow("menu") << "menu";
        QTest::newRow("menu's letter") << "letter";
    }
    // The value 50 is still in the field, not handed over, when the save command comes. Whichever
    // way the command is given, the component must have corrected it to 100 before the form is
    // written.
    void AFormSavedWhileAValueIsTypedHoldsTheCheckedValue()
    {
        QFETCH(const QString, way);
        const RecordedServices services;
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        designer.Set(edit, "NumericType", ntInteger);
        designer.Set(edit, "MaxValue", 999LL);
        designer.Set(edit, "MinValue", 100LL);
        // The designer's own command, as its File menu and its shortcut give it.
        QWidget* window = Designer::Core().propertyEditor()->window();
        QMenuBar bar(window);
        bar.show();
        QMenu file("&File");
        bar.addMenu(&file);
        // The action runs inside event handling, so its result goes to a member that the test
        // reads afterwards.
        QAction* save = file.addAction("&Save", QKeySequence::Save, [&] { saved = designer.Save(); });
        // The menu keeps ownership of the action. The window just lists it as well, so that its
        // shortcut applies while the focus is in the editor.
        window->addAction(save);

        designer.Type(edit, "MaxValue", "50", Designer::StayInField);
        // Taken before a menu opens, because the keys must go to the field being typed in.
        QWidget* field = QApplication::focusWidget();
        if (way == "shortcut") {
            QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
        } else {
            if (way == "menu") {
                file.popup({});
                QVERIFY(QTest::qWaitForWindowExposed(&file));
                // The release of the click that opened the menu comes from the menu bar above it.
                QTest::mouseRelease(&file, Qt::LeftButton, {}, {file.width() / 2, -10});
            } else {
                QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
                QVERIFY(QTest::qWaitForWindowExposed(&file));
            }
            QCoreApplication::processEvents();
            // Opening the menu must not hand over the unfinished 50. A message here would mean
            // that the check ran before Save was chosen.
            QCOMPARE(services.Messages, QStringList());
            if (way == "menu")
                QTest::mouseClick(&file, Qt::LeftButton, {}, file.actionGeometry(save).center());
            else
                QTest::keyClick(&file, Qt::Key_S);
        }
        QCoreApplication::processEvents();
        QCOMPARE(edit->MaxValue(), 100);
        // Reading the saved text back shows that the correction came before the writing. A form
        // saved too early would hold 999 or 50.
        QCOMPARE(LoadForm(saved)->findChild<TSEdit*>()->MaxValue(), 100);
        QCOMPARE(services.Messages, QStringList{"最大値が最小値を下回っています"});
    }

    void AValueChosenByKeyIsTakenAtOnce()
    {
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        designer.Type(edit, "NumericType", "", Designer::StayInField);
        // Neither Return nor a change of focus follows the key, so the new choice must reach the
        // component by the key alone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCoreApplication::processEvents();
        QCOMPARE(edit->NumericType(), ntInteger);
    }

    void AReferenceOffersTheObjectsOfItsKind()
    {
        const RecordedServices services;
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        auto* combo = Drop<TSComboBox>(designer);
        auto* shape = Drop<TKvShape>(designer);
        Drop<TSDBGrid>(designer);
        Drop<TKvAVLabel>(designer);
        Drop<TCQRImage>(designer);
        Drop<TDBFrontEnd>(designer);
        // Plain Qt widgets join the components, to show that the offers go by the kind of object
        // and not by the library it comes from: lineEdit is offered below, the label is not.
        designer.Drop("QLabel");
        designer.Drop("QLineEdit");

        // A move leads only to a control that can hold the focus.
        designer.Type(edit, "mvRight", "COMBOBOX", Designer::PressReturn);
        // The name typed in capitals finds the combo box, and the editor then shows the object's
        // own spelling. The edit itself is among the offers.
        QCOMPARE(Designer::Offered(), (QStringList{"comboBox", "edit", "grid", "lineEdit"}));
        QCOMPARE(edit->mvRight(), combo);
        QCOMPARE(Designer::Shown("mvRight"), "comboBox");
        QCOMPARE(services.Messages, QStringList());

        // The form has no menu, and the shape is none.
        designer.Type(shape, "PopupMenu", "shape", Designer::LeaveField);
        // In the language of the components' own messages.
        QCOMPARE(services.Messages, QStringList{"PopupMenu:ﾌｫｰﾑにﾒﾆｭｰ(shape)はありません。"});
        // Part of a name is enough to get an offer: "box" is found inside "comboBox".
        designer.Type(edit, "mvDown", "box", Designer::TakeFirstOffer);
        QCOMPARE(edit->mvDown(), combo);
        QCOMPARE(services.Messages.size(), 1);
        designer.Type(edit, "mvLeft", "Missing", Designer::PressReturn);
        // An unknown name adds one message, and the reference stays null.
        QCOMPARE(services.Messages.size(), 2);
        QVERIFY(!edit->mvLeft());
    }
};

QTEST_MAIN(PropertyEditorTest)
#include "PropertyEditorTest.moc"
