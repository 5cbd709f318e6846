// The components inside Qt Designer.
#include "Designer.h"
#include "Values.h"

#include <kivaro/binding/DBFrontEnd.h>
#include <kivaro/decor/KvStdCtrls.h>
#include <kivaro/grid/SDBGrid.h>
#include <kivaro/input/SEdit.h>
#include <kivaro/platform/controls/TPanel.h>
#include <kivaro/platform/forms/Palette.h>
#include <support/RecordedServices.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

// Removes the mnemonic mark before comparing, so "&Add" matches "Add". Nothing happens when no
// button has the caption, or when the button is disabled.
void Click(const QDialog* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text().remove('&') == caption)
            button->click();
    }
}

// Searches all levels of the tree by the name in the first column. The row has to exist, because
// the first match is taken unconditionally.
QTreeWidgetItem* Row(const QDialog* dialog, const QString& name)
{
    return dialog->findChild<QTreeWidget*>()->findItems(name, Qt::MatchRecursive).first();
}

/// Opens the field of a property in the collection editor, types into it and leaves it.
void Enter(const QDialog* dialog, const QString& name, const QString& text)
{
    auto* inspector = dialog->findChild<QTreeWidget*>();
    // The row has to become current in its value column first, as the field typed into is the item
    // widget of that cell. The row is looked up again for it, and clearing the current item at the
    // end is what leaves the field.
    inspector->setCurrentItem(Row(dialog, name), 1);
    QTest::keyClicks(inspector->itemWidget(Row(dialog, name), 1), text);
    inspector->setCurrentItem(nullptr);
}

QStringList ItemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

} // namespace

// Each test opens its own Designer on the shared core and works through the undo stack, as a user
// does. Most of them finish by comparing values with Differences(), or with Lost(), where an empty
// text means that nothing differs. Where RecordedServices is used, it is created before the
// Designer so that it is there for everything the form reports.
class DesignerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the other tests, so the private home directory and the plugin path
    // are in place before anything else uses the plugin.
    void initTestCase() { Designer::Core(); }

    void PaletteHasTwoPages()
    {
        // The comparison includes the order of the page, and Page() drops an item that lacks an
        // icon or a tool tip.
        QCOMPARE(Designer::Page("Kivaro").join(' ').remove("Kivaro::"),
                 "TSEdit TSComboBox TSDBGrid TDBFrontEnd TCQRImage TCBarImage TKvAVLabel TKvPLabel TKvVLabel "
                 "TTexturePanel TTextureLabel TKvShape TSBtn TDirectoryView");
        QCOMPARE(Designer::Page("Kivaro Controls").join(' ').remove("Kivaro::Platform::"),
                 "TPanel TRadioGroup TCheckListBox");
    }

    void EachComponentCanBeWorkedWith_data()
    {
        QTest::addColumn<QString>("className");
        // The rows come from the registry, so a newly registered component is tested without a
        // change here.
        for (const PaletteEntry& entry : RegisteredComponents())
            QTest::newRow(entry.Class->className()) << entry.Class->className();
    }

    // Takes one component through a whole session: drop, resize, copy, preview, delete, undo and
    // redo. The checks build on each other, because the history that is replayed near the end
    // consists of the steps before it.
    void EachComponentCanBeWorkedWith()
    {
        QFETCH(const QString, className);
        const QList<PaletteEntry> entries = RegisteredComponents();
        const RecordedServices services;
        Designer designer;
        QWidget* widget = designer.Drop(className);
        QCOMPARE(widget->metaObject()->className(), className);
        QVERIFY(widget->isVisible());
        // It has its defaults, and stores only the caption and the lists that the palette gives it.
        const std::unique_ptr<QWidget> fresh(
            std::ranges::find(entries, widget->metaObject(), &PaletteEntry::Class)->Create(nullptr));
        // Lists may be stored, so they are compared with those of a fresh component. Other
        // properties need no such comparison, because the next loop accepts none of them in the
        // saved form except Caption.
        for (const QMetaProperty& property : OwnProperties(*widget->metaObject())) {
            if (property.typeId() == QMetaType::QStringList)
                QCOMPARE(TextOf(property, *widget), TextOf(property, *fresh));
        }
        for (const QString& name : designer.Stored(widget)) {
            const bool isList = widget->property(qPrintable(name)).typeId() == QMetaType::QStringList;
            QVERIFY2(isList || name == "Caption", qPrintable(name));
        }

        for (const QSize size : {QSize(1, 1), QSize(300, 200)}) {
            designer.Set(widget, "geometry", QRect({10, 10}, size));
            // Grabbing paints at once, so drawing is exercised even at a size of one pixel by one.
            designer.Form()->grab();
        }
        QWidget* copy = designer.Duplicate(widget);
        QVERIFY(copy != widget && copy->metaObject() == widget->metaObject());
        QVERIFY(designer.Preview());
        // Taken while the original and the copy both exist; the state after the last undo has to
        // match it.
        const QString both = designer.Save();

        designer.Delete(widget);
        // The deleted widget is kept for the undo history, so the pointer can still be used here.
        QVERIFY(!designer.Form()->isAncestorOf(widget));
        // Index 0 undoes everything, including the first drop, so no component may be left in the
        // saved form.
        designer.History().setIndex(0);
        QVERIFY(!designer.Save().contains("<widget class=\"Kivaro"));
        // Going to the end repeats everything including the deletion, and the single undo then
        // brings the original back beside its copy.
        designer.History().setIndex(designer.History().count());
        designer.History().undo();
        QCOMPARE(Differences(ValuesOf(*designer.Form()), ValuesOf(*LoadForm(both))), "");
        QCOMPARE(services.Messages + services.Exceptions, QStringList());
    }

    void TheBindingShowsOnlyInTheDesigner()
    {
        Designer first;
        Drop<TDBFrontEnd>(first);
        QVERIFY(Designer(first.Save()).Form()->findChild<TDBFrontEnd*>()->isVisible());
        const auto form = LoadForm(first.Save());
        // Without this the last check would prove nothing, because no child of a hidden form is
        // visible.
        form->show();
        QVERIFY(!form->findChild<TDBFrontEnd*>()->isVisible());
    }

    void ReplacedPropertiesAreHidden()
    {
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        QVERIFY(Designer::Offers(edit, "MaxLength") && Designer::Offers(edit, "readOnly"));
        // The names are compared with their case: MaxLength is offered, while maxLength is hidden.
        QVERIFY(!Designer::Offers(edit, "maxLength") && !Designer::Offers(edit, "frame"));
        auto* combo = Drop<TSComboBox>(designer);
        QVERIFY(!Designer::Offers(combo, "editable") && !Designer::Offers(combo, "placeholderText"));
        QVERIFY(!Designer::Offers(Drop<TSDBGrid>(designer), "GridColumns"));
    }

    void TheHintIsQtsPlaceholder()
    {
        Designer designer;
        auto* combo = Drop<TSComboBox>(designer);
        designer.Set(combo, "TextHint", "品名");
        QCOMPARE(combo->placeholderText(), "品名");
        const auto form = LoadForm(designer.Save());
        QCOMPARE(form->findChild<TSComboBox*>()->placeholderText(), "品名");

        // A combo box that was a QComboBox before may have Qt's property stored.
        auto* loaded = form->findChild<TSComboBox*>();
        // This is the opposite direction from above: writing Qt's property has to arrive in
        // TextHint.
        loaded->setProperty("placeholderText", "数量");
        QCOMPARE(loaded->TextHint(), "数量");
        // The inner line edit is asked only after the combo box has been painted.
        loaded->grab();
        QCOMPARE(loaded->lineEdit()->placeholderText(), "数量");
    }

    void ASortedListIsSortedAsAtRunTime()
    {
        // The stored index 0 means 本, the first item as written. Sorting gives 個, 本, 箱, so the
        // same item has to stay current at index 1.
        const QString ui = R"(<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
            <widget class="Kivaro::TSComboBox" name="Unit">
             <property name="currentIndex"><number>0</number></property>
             <property name="Sorted" stdset="0"><bool>true</bool></property>
             <item><property name="text"><string>本</string></property></item>
             <item><property name="text"><string>個</string></property></item>
             <item><property name="text"><string>箱</string></property></item>
            </widget></widget></ui>)";
        const auto running = LoadForm(ui);
        running->show();
        const auto* atRunTime = running->findChild<TSComboBox*>();
        const QStringList sorted{"個", "本", "箱"};
        QVERIFY(ItemsOf(atRunTime) == sorted && atRunTime->currentText() == "本");

        Designer designer(ui);
        const auto* designed = designer.Form()->findChild<TSComboBox*>();
        QCOMPARE(ItemsOf(designed), sorted);
        // The designer must also have moved the index along with the item, or saving would store
        // the sorted list with the index of another entry.
        QCOMPARE(designed->currentIndex(), atRunTime->currentIndex());
        const auto saved = LoadForm(designer.Save());
        saved->show();
        QCOMPARE(saved->findChild<TSComboBox*>()->currentText(), "本");
    }

    void WhatASetterDerivesIsSaved()
    {
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        designer.Set(edit, "NumericType", ntExtend);
        designer.Set(edit, "fpLength", 2);
        designer.Set(edit, "MaxValue", 9999LL);
        // No call has set MaxLength; it is derived from the type, the decimals and the maximum
        // together.
        QCOMPARE(edit->MaxLength(), 8);
        QCOMPARE(Lost(designer), "");

        // A value that is back at its default has to be saved too, when loading would derive another.
        designer.Set(edit, "Alignment", taRightJustify);
        designer.Reset(edit, "AutoSelect");
        // At 0 the width is at its default and would normally be left out of the saved form.
        // Loading then runs the setter of MaxValue, which fills in a width that is 0, so the 0 has
        // to be written.
        designer.Reset(edit, "DisplayWidth");
        QVERIFY(edit->AutoSelect() && edit->DisplayWidth() == 0);
        QCOMPARE(Lost(designer), "");
    }

    void ANumberTypedDigitByDigitIsOneEdit()
    {
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        designer.Set(edit, "NumericType", ntInteger);
        designer.Type(edit, "MaxValue", "999", Designer::PressReturn);
        // Had the setter kept its effect from the first digit, the width would have stayed at 1,
        // because a width that is already set is not derived again. The 3 shows that 999 counted
        // as one value.
        QCOMPARE(edit->DisplayWidth(), 3);
        // One undo has to take back all three digits and the two derived lengths.
        designer.History().undo();
        QVERIFY(edit->MaxValue() == 0 && edit->MaxLength() == 0 && edit->DisplayWidth() == 0);
    }

    // The designer makes one edit of two values given one after the other, but each runs its setter on what
    // the one before made, as in a program and when the form is opened again.
    void ValuesGivenInTurnHaveTheirEffectsAsInAProgram()
    {
        TSEdit program;
        program.SetNumericType(ntInteger);
        program.SetMaxValue(999);
        // The second maximum has five digits and raises MaxLength to 5. DisplayWidth was set to 3
        // by the first one and is no longer 0, so it stays.
        program.SetMaxValue(99999);
        QVERIFY(program.MaxLength() == 5 && program.DisplayWidth() == 3);

        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        designer.Set(edit, "NumericType", ntInteger);
        designer.Set(edit, "MaxValue", 999LL);
        designer.Set(edit, "MaxValue", 99999LL);
        QVERIFY(edit->MaxLength() == 5 && edit->DisplayWidth() == 3);
        // Shown() reads the row of the selected widget, which is still the edit that Set()
        // selected.
        QCOMPARE(Designer::Shown("DisplayWidth"), "3");
        QCOMPARE(Lost(designer), "");

        // Both maxima form one edit, so a single undo goes back to before the first.
        designer.History().undo();
        QVERIFY(edit->MaxValue() == 0 && edit->MaxLength() == 0 && edit->DisplayWidth() == 0);
        // Redoing must not simply apply 99999 to an edit at its defaults, since the width of 3
        // comes from the value in between.
        designer.History().redo();
        QVERIFY(edit->MaxValue() == 99999 && edit->MaxLength() == 5 && edit->DisplayWidth() == 3);
        QCOMPARE(Lost(designer), "");
    }

    void UndoTakesBackWhatChangedOnTheSide()
    {
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        auto* label = Drop<TKvAVLabel>(designer);
        // Neighbouring steps differ in their property or widget. Two values in a row for the same
        // property would become one edit, and the undo loop would no longer match the steps. The
        // numbers are long long, like the properties they are meant for.
        const QList<std::tuple<QWidget*, QString, QVariant>> steps{
            {edit, "NumericType", ntInteger},  {edit, "Alignment", taRightJustify},
            {edit, "MaxValue", 9999LL},        {edit, "MinValue", 10LL},
            {label, "Color", QColor(Qt::red)}, {edit, "NumericType", ntDateymd}};
        // The list starts with the state before the first step, so states[i] is what undoing step
        // i has to restore. Undoing the last step, i = 5, leads back to states[5], the state after
        // the label's colour was set.
        QList<Values> states{ValuesOf(*designer.Form())};
        for (const auto& [widget, property, value] : steps) {
            designer.Set(widget, property, value);
            states.append(ValuesOf(*designer.Form()));
        }

        for (qsizetype i = steps.size() - 1; i >= 0; --i) {
            designer.History().undo();
            QCOMPARE(Differences(ValuesOf(*designer.Form()), states[i]), "");
            QCOMPARE(Lost(designer), "");
        }
        // With every step undone, even the properties that the setters changed on the side must
        // count as unset.
        QCOMPARE(designer.Stored(edit), QStringList());
        designer.History().setIndex(designer.History().count());
        QCOMPARE(Differences(ValuesOf(*designer.Form()), states.last()), "");
    }

    void ARefusedValueIsReportedOnce()
    {
        const RecordedServices services;
        Designer designer;
        auto* edit = Drop<TSEdit>(designer);
        designer.Set(edit, "NumericType", ntInteger);
        // MaxValue is still 0, so a minimum of 5 lies above it and is refused.
        designer.Set(edit, "MinValue", 5LL);
        // Saving and loading come before the messages are counted, so a second report from loading
        // would be noticed.
        QCOMPARE(Lost(designer), "");
        QCOMPARE(services.Messages, QStringList{"最小値が最大値を上回っています"});
    }

    void AValueThatThrowsIsReported()
    {
        const RecordedServices services;
        Designer designer;
        QWidget* grid = designer.Drop("Kivaro::TSDBGrid");
        designer.Set(grid, "GStrings", QStringList{"5=令和", "5G=soon"});
        QCOMPARE(services.Exceptions.size(), 1);
        // This entry is not among the two lines given, so finding it shows that the refused list
        // has not replaced the old one.
        QVERIFY(grid->property("GStrings").toStringList().contains("4=平成"));
    }

    void InheritedColoursStayInherited()
    {
        Designer designer;
        auto* panel = Drop<TPanel>(designer);
        auto* label = Drop<TKvAVLabel>(designer, panel);
        designer.Set(panel, "Color", QColor(Qt::yellow));
        designer.Set(panel, "FontColor", QColor(Qt::blue));
        QCOMPARE(label->Color(), Qt::yellow);
        // The label shows the panel's yellow but stores only its caption. Storing an inherited
        // colour would fix it, and the label would no longer follow its panel.
        QCOMPARE(designer.Stored(label), QStringList{"Caption"});
        QCOMPARE(Lost(designer), "");
    }

    void APanelSavesWhatItsEditMadeOfIt()
    {
        Designer designer;
        auto* panel = Drop<TPanel>(designer);
        auto* edit = Drop<TSEdit>(designer, panel);
        designer.Set(edit, "InActiveColor", QColor(Qt::green));
        // Fitting makes the panel take over the edit's colour. The panel is changed without an
        // edit of its own, yet its new values have to be in the saved form.
        designer.Set(edit, "FitToParent", true);
        QCOMPARE(panel->Color(), Qt::green);
        QCOMPARE(Lost(designer), "");
    }

    void LinksFollowARename()
    {
        // The links are made in one form and renamed in another that is opened from the saved
        // text, so they are also followed when they come from a file. They take three forms: two
        // properties that name a widget, and a name inside a JSON text.
        Designer first;
        Drop<TSComboBox>(first);
        first.Set(Drop<TSEdit>(first), "mvRight", "comboBox");
        first.Set(Drop<TTextureLabel>(first), "FocusControl", "comboBox");
        first.Set(Drop<TDBFrontEnd>(first), "Items", QStringList{R"({"Control":"comboBox"})"});

        Designer designer(first.Save());
        designer.Set(designer.Form()->findChild<TSComboBox*>(), "objectName", "Unit");
        // The search is case-sensitive, so the class name TSComboBox does not match; only a link
        // left with the old name would.
        QVERIFY(!designer.Save().contains("comboBox"));
        const auto form = LoadForm(designer.Save());
        QCOMPARE(form->findChild<TSEdit*>()->mvRight(), form->findChild<QWidget*>("Unit"));
        QCOMPARE(form->findChild<TTextureLabel*>()->FocusControl(), form->findChild<QWidget*>("Unit"));
        QCOMPARE(form->findChild<TDBFrontEnd*>()->Items()->GetItem(0)->Control(),
                 form->findChild<QWidget*>("Unit"));

        // One undo has to take back the new name together with all the links that followed it.
        designer.History().undo();
        QVERIFY(!designer.Save().contains("Unit"));
    }

    void AColumnTakesOnlySmallLimitsButKeepsStoredOnes()
    {
        const RecordedServices services;
        Designer designer;
        auto* grid = Drop<TSDBGrid>(designer);
        // Both columns bring a maximum of 9e9, beyond the range that may be set while designing.
        // Storing it this way is accepted without a message.
        designer.Set(grid, "GridColumns", QStringList(2, R"({"NumericType":"ntgExtend","MaxValue":9e9})"));
        TGridColumn* column = grid->GridColumns()->Items(1);
        // The setter refuses 8e9 and reports it, and the stored 9e9 stays. The single message
        // expected below is this one.
        column->SetMaxValue(8e9);
        QVERIFY(column->MaxValue() == 9e9);
        QCOMPARE(services.Messages, QStringList{"設計時には-2147483648～2147483647しか指定できません。"});
    }

    void CollectionEditorMakesOneUndoableEdit()
    {
        Designer designer;
        auto* grid = Drop<TSDBGrid>(designer);
        const Values dropped = ValuesOf(*designer.Form());
        const int columns = grid->GridColumns()->Count();

        // Null if no dialog has opened, which the next line checks before it is used.
        const QDialog* dialog = designer.DoubleClick(grid);
        QVERIFY(dialog);
        for (const char* title : {"Qty", "Name", "Spare"}) {
            Click(dialog, "Add");
            Enter(dialog, "Text", title);
        }
        // Spare was added last and is current, so it is the one removed. Name is then current and
        // moves above Qty, which leaves Qty at index columns + 1, where the next line selects it.
        Click(dialog, "Remove");
        Click(dialog, "Move Up");
        dialog->findChild<QListWidget*>()->setCurrentRow(columns + 1);
        Enter(dialog, "NumericType", "ntgInteger");
        // Choosing the integer type has already filled in the largest 32-bit value, before a
        // maximum is typed.
        QCOMPARE(Row(dialog, "MaxValue")->text(1), "2147483647");
        Enter(dialog, "MaxValue", "999");
        // This is not a number, so the width has to keep its 64, as checked below.
        Enter(dialog, "Width", "wide");
        Row(dialog, "Need")->setCheckState(1, Qt::Checked);
        Row(dialog, "ctgConmma")->setCheckState(1, Qt::Unchecked);
        QVERIFY(dialog->findChild<QListWidget*>()->currentItem()->text().endsWith("Qty"));
        Click(dialog, "OK");

        // Three columns were added and one removed.
        QCOMPARE(grid->GridColumns()->Count(), columns + 2);
        const auto* qty = static_cast<TGridColumn*>(grid->GridColumns()->Item(columns + 1));
        QVERIFY(qty->Text() == "Qty" && qty->NumericType() == ntgInteger && qty->Need());
        QVERIFY(qty->MaxValue() == 999 && qty->Width() == 64 && !qty->CharTypes().testFlag(ctgConmma));
        // The attribute keeps the column texts out of translation; they are data that the grid
        // reads back.
        QVERIFY(designer.Save().contains(R"(<stringlist notr="true">)"));
        QCOMPARE(Lost(designer), "");

        // Taken after OK, so it can show that removing a column and then cancelling changes
        // nothing.
        const Values edited = ValuesOf(*designer.Form());
        dialog = designer.DoubleClick(grid);
        Click(dialog, "Remove");
        Click(dialog, "Cancel");
        QCOMPARE(Differences(ValuesOf(*designer.Form()), edited), "");
        // A single undo restores the grid as it was dropped. That also shows that the cancelled
        // dialog left no edit on the history, as the undo would have taken back that one instead.
        designer.History().undo();
        QCOMPARE(Differences(ValuesOf(*designer.Form()), dropped), "");
    }
};

QTEST_MAIN(DesignerTest)
#include "DesignerTest.moc"
