// A form gives the same values whichever way it is loaded.
#include "Designer.h"
#include "FullForm.h"
#include "Values.h"
#include "ui_AllTranslatedForm.h"
#include "ui_AsSavedForm.h"
#include "ui_HandWritten.h"
#include "ui_ImageForm.h"
#include "ui_NoneTranslatedForm.h"

#include <kivaro/barcode/CBarCode.h>
#include <kivaro/grid/TSDBGrid.h>
#include <kivaro/platform/forms/Palette.h>
#include <support/RecordedServices.h>

#include <QTest>

using namespace Kivaro;

namespace {

// Designs a form, notes its values, and compares them with those of the stored form after it has
// come through uic, QUiLoader and the designer. Read fetches the .ui text, empty if the file
// cannot be opened, and ForEachLoader hands each loaded form to a check. CheckFullForm also
// records which properties left their defaults, so that a value which survives proves something.
// Further tests cover what a component refuses from a program but accepts from a stored form, and
// the limits on a grid's size.
QString Read(const QString& name)
{
    QFile file(QStringLiteral(FORM_DIRECTORY "/%1.ui").arg(name));
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// Calls `check` with the form as uic compiles it, as QUiLoader loads it, as the designer opens it, and
/// as QUiLoader loads what the designer then saves.
template <class Compiled>
void ForEachLoader(const QString& name, const std::function<void(const char* loader, QWidget& form)>& check)
{
    const RecordedServices services;
    QWidget compiled;
    Compiled().setupUi(&compiled);
    check("uic", compiled);
    // The same form is checked again once shown, because showing may change values that were right
    // after setupUi.
    compiled.show();
    QCoreApplication::processEvents();
    check("uic, shown", compiled);

    check("QUiLoader", *LoadForm(Read(name)));
    const Designer reopened(Read(name));
    check("designer", *reopened.Form());
    check("saved again", *LoadForm(reopened.Save()));
    // No loader may cause a message or an exception, even if the values come out right.
    QCOMPARE(services.Messages + services.Exceptions, QStringList());
}

} // namespace

class StoredFormsTest : public QObject
{
    Q_OBJECT

    template <class Compiled>
    void CheckFullForm(FullFormVariant variant, const QString& name)
    {
        Values designed;
        {
            // Refusals while designing go to this recorder and are not checked. It ends with the
            // block, before ForEachLoader sets up its own, whose messages do count.
            const RecordedServices refusals;
            Designer designer;
            DesignFullForm(designer, variant);
            designed = SeenOf(*designer.Form());
            NoteChanges(*designer.Form());
        }
        // Failures are collected, so that one bad loader does not hide the results of the others.
        QStringList failures;
        ForEachLoader<Compiled>(name, [&](const char* loader, QWidget& form) {
            if (const QString lost = Differences(SeenOf(form), designed); !lost.isEmpty()) {
                qWarning("%s through %s:\n%s", qPrintable(name), loader, qPrintable(lost));
                failures.append(loader);
            }
        });
        QCOMPARE(failures.join(", "), "");
    }

    // Compares the designed widgets with a fresh component of the same class. The results are
    // joined with |=, so a change in one variant is enough: a switch left alone in one variant may
    // still be turned in another.
    void NoteChanges(const QWidget& form)
    {
        for (const auto& entry : Platform::RegisteredComponents()) {
            const std::unique_ptr<QWidget> fresh(entry.Create(nullptr));
            for (const QObject* widget : form.children()) {
                // An exact match of the class keeps a derived component from being measured
                // against its base's defaults.
                if (widget->metaObject() != entry.Class)
                    continue;
                for (const QMetaProperty& property : OwnProperties(*entry.Class))
                    FEverChanged[widget->objectName() + '.' + property.name()] |=
                        TextOf(property, *widget) != TextOf(property, *fresh);
            }
        }
    }

    // Keyed by object and property, such as "edit.MaxValue". A key still false after the three
    // variants names a property whose survival proves nothing.
    QMap<QString, bool> FEverChanged;

private Q_SLOTS:
    void EveryValueOfEveryComponentSurvives()
    {
        CheckFullForm<Ui::AsSavedForm>(AsSaved, "AsSavedForm");
        CheckFullForm<Ui::AllTranslatedForm>(AllTranslated, "AllTranslatedForm");
        CheckFullForm<Ui::NoneTranslatedForm>(NoneTranslated, "NoneTranslatedForm");
        // A property that stayed at its default would have survived without being stored.
        QCOMPARE(FEverChanged.keys(false).join(' '), "");
    }

    void ImagesAreDrawnAlikeWhicheverWayTheyAreLoaded()
    {
        Values designed;
        {
            Designer designer;
            DesignImageForm(designer);
            designed = SeenOf(*designer.Form());
        }
        // Two missing pictures would compare as equal, so the design must first be shown to have
        // drawn something. 87 is 29 times the CellSize of 3 that DesignImageForm sets.
        QVERIFY(designed.value("qrImage.Picture").startsWith("87x87 "));
        QVERIFY(!designed.value("barImage.Symbol").isEmpty());
        ForEachLoader<Ui::ImageForm>("ImageForm", [&](const char* loader, QWidget& form) {
            QVERIFY2(Differences(SeenOf(form), designed).isEmpty(),
                     qPrintable(loader + (": " + Differences(SeenOf(form), designed))));
        });

        // A caption is no text to translate, so a change of language leaves the program's own.
        QWidget form;
        Ui::ImageForm ui;
        ui.setupUi(&form);
        // Differs from the stored caption "01234567", which would come back if retranslateUi set
        // captions.
        ui.qrImage->SetCaption("ORDER-1");
        ui.retranslateUi(&form);
        QCOMPARE(ui.qrImage->Caption(), "ORDER-1");
    }

    // The two edits refer to each other, so whichever is created first names one that does not
    // exist yet. The link must still be there once loading is done.
    void HandWrittenFormIsReadInItsOrder()
    {
        ForEachLoader<Ui::HandWritten>("HandWritten", [](const char* loader, QWidget& form) {
            const auto* price = form.findChild<TSEdit*>("Price");
            const auto* due = form.findChild<TSEdit*>("Due");
            QVERIFY2(price && due, loader);
            QVERIFY2(price->fpLength() == 2 && price->NumericType() == ntExtend, loader);
            QVERIFY2(due->MaxLength() == 10, loader);
            // A name is found whatever its case.
            QVERIFY2(price->mvRight() == due && due->mvLeft() == price, loader);
        });
    }

    // The same value of 2 is refused from a program, and accepted when it comes from a loaded form
    // or from a copy made in the designer.
    void AProgramsOwnWriteIsNoLoading()
    {
        QWidget window;
        window.show();
        // A decimal count on an edit that is not of a decimal type is refused, except in a stored form.
        auto* added = new TSEdit(&window);
        // QUiLoader writes through setProperty as well, so the kind of call does not tell a
        // program from a loader.
        added->setProperty("fpLength", 2);
        QCOMPARE(added->fpLength(), 0);

        // The parent is already visible, and loading into it must still count as loading.
        const auto loaded = LoadForm(Read("HandWritten"), &window);
        QCOMPARE(loaded->findChild<TSEdit*>("Price")->fpLength(), 2);
        Designer designer(Read("HandWritten"));
        const auto* pasted =
            qobject_cast<TSEdit*>(designer.Duplicate(designer.Form()->findChild<TSEdit*>("Price")));
        QCOMPARE(pasted->fpLength(), 2);
    }

    void TheDesignerSavesTheExampleAsItWas()
    {
        const RecordedServices services;
        const auto original = LoadForm(Read("OrderForm"));
        const auto saved = LoadForm(Designer(Read("OrderForm")).Save());
        // Both forms are shown before the comparison, so that what showing changes is changed in
        // both.
        original->show();
        saved->show();
        QCOMPARE(Differences(ValuesOf(*saved), ValuesOf(*original)), "");
        QCOMPARE(services.Messages + services.Exceptions, QStringList());
    }

    void SizesBeyondWhatAGridShowsAreRefused_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("the most columns") << "ColCount" << 100'000 << "";
        QTest::newRow("one column more") << "ColCount" << 100'001 << "列数は 100,000 までです";
        QTest::newRow("ten million columns") << "ColCount" << 10'000'000 << "列数は 100,000 までです";
        QTest::newRow("the largest int of columns")
            << "ColCount" << 2'147'483'647 << "列数は 100,000 までです";
        // 24 pixels and a grid line a row.
        QTest::newRow("the most rows") << "RowCount" << 85'899'345 << "";
        // At 25 pixels a row, 85,899,345 rows take 2,147,483,625 pixels, just within the largest
        // int of 2,147,483,647. One row more makes 2,147,483,650.
        QTest::newRow("one row more") << "RowCount" << 85'899'346 << "行数は 85,899,345 までです";
        QTest::newRow("the largest int of rows")
            << "RowCount" << 2'147'483'647 << "行数は 85,899,345 までです";
    }

    void SizesBeyondWhatAGridShowsAreRefused()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(QString, message);
        // An empty message marks a size that is accepted. A refused one must leave the 5 that was
        // set before it.
        const int kept = message.isEmpty() ? value : 5;
        const QStringList messages = message.isEmpty() ? QStringList() : QStringList{message};

        const RecordedServices services;
        // The property stands twice, first with 5 and then with the tested value, so a refusal
        // while loading has an earlier value to keep.
        const auto form = LoadForm(QString(R"(<ui version="4.0"><widget class="QWidget" name="Form">
            <widget class="Kivaro::TSDBGrid" name="Grid">
             <property name="%1" stdset="0"><number>5</number></property>
             <property name="%1" stdset="0"><number>%2</number></property>
            </widget></widget></ui>)")
                                       .arg(property)
                                       .arg(value));
        const auto* loaded = form->findChild<TSDBGrid*>("Grid");
        QVERIFY(loaded);
        QCOMPARE(loaded->property(qPrintable(property)).toInt(), kept);
        QCOMPARE(services.Messages, messages);
        // The columns must agree with the count after a refusal too, so a refused size may not
        // leave some of its columns behind.
        QCOMPARE(loaded->GridColumns()->Count(), loaded->ColCount());

        // The limit holds for a program's direct call on a shown grid as well. The recorder is
        // still the same one, so a refusal now stands in the list twice.
        TSDBGrid grid;
        grid.setProperty(qPrintable(property), 5);
        grid.show();
        property == "ColCount" ? grid.SetColCount(value) : grid.SetRowCount(value);
        QCOMPARE(grid.property(qPrintable(property)).toInt(), kept);
        QCOMPARE(services.Messages, messages + messages);
    }
};

QTEST_MAIN(StoredFormsTest)
#include "StoredFormsTest.moc"
