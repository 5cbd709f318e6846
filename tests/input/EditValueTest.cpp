/*
 * Drives real TSEdit widgets through their properties and checks what they show, store and hand
 * back. The first tests cover how the type, the limits and the lengths correct one another; the
 * later ones cover values written as numbers, texts, dates, mapped model items or data set fields.
 * ChainForm supplies chained edits where a commit has to travel from one control to the next, and
 * Clerk plays the user at the keyboard. Many tests go on using one edit, so an expected value
 * often depends on the setter calls above it.
 */
#include <kivaro/platform/data/TClientDataSet.h>

#include "ChainForm.h"
#include "support/Clerk.h"
#include "support/RecordedServices.h"

#include <QDataWidgetMapper>
#include <QStandardItemModel>
#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

class EditValueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theTypePrunesTheOtherSettings()
    {
        TSEdit edit;
        QCOMPARE(edit.CharTypes().toInt(), 31);
        QCOMPARE(edit.ExitKeys().toInt(), 127);
        edit.SetNumericType(ntExtend);
        QCOMPARE(edit.CharTypes(), ctPeriod | ctMinus | ctConmma);

        edit.SetNumericType(ntInteger);
        // An integer has no decimals, so the setter leaves fpLength at 0 instead of keeping 2 for
        // a later type.
        edit.SetfpLength(2);
        QCOMPARE(edit.fpLength(), 0);
        edit.SetNumericType(ntExtend);
        // The edit keeps just the part of a request that suits its present settings: of these
        // three flags, ctMinus alone survives.
        edit.SetCharTypes(ctPeriod | ctQuoted | ctMinus);
        QCOMPARE(edit.CharTypes(), ctMinus);
        edit.SetfpLength(11);
        QCOMPARE(edit.fpLength(), 0);

        edit.SetMaxValue(50);
        // Changing to a date discards the numeric limit of 50 and fixes the length at the ten
        // characters of a text like 2012/04/05.
        edit.SetNumericType(ntDateymd);
        QCOMPARE(edit.CharTypes(), ctNone);
        QCOMPARE(edit.MaxValue(), 0);
        QCOMPARE(edit.MaxLength(), 10);
    }

    void theLimitsDecideTheLength()
    {
        TSEdit edit;
        MakeNumeric(edit, ntExtend, 99999, 2);
        QCOMPARE(edit.MaxLength(), 9);
        QCOMPARE(edit.CharTypes(), ctPeriod | ctConmma);
        // A negative minimum switches ctMinus on by itself. The lengths are tied to this order of
        // calls: the same edit goes from 9 to 8 here and stays at 8 when the maximum drops to 9.
        edit.SetMinValue(-500);
        QCOMPARE(edit.MaxLength(), 8);
        QCOMPARE(edit.CharTypes(), ctPeriod | ctMinus | ctConmma);
        edit.SetMaxValue(9);
        QCOMPARE(edit.MaxLength(), 8);
        edit.SetfpLength(7);
        QCOMPARE(edit.MaxLength(), 17);
    }

    void contradictoryLimitsAreCorrected()
    {
        // Must exist before the setters run, because it collects the messages that they raise.
        RecordedServices services;
        TSEdit edit;
        MakeNumeric(edit, ntZeroFillInteger, 500);
        edit.SetMinValue(-1);
        QCOMPARE(edit.MinValue(), 0);
        // A limit that crosses the other one is moved to meet it: 501 becomes the maximum of 500,
        // and the later maximum of 7 becomes the minimum of 500.
        edit.SetMinValue(501);
        QCOMPARE(edit.MinValue(), 500);
        edit.SetMaxValue(7);
        QCOMPARE(edit.MaxValue(), 500);
        // The messages say, in order, that a zero-filled integer takes no minus, that the minimum
        // is above the maximum, and that the maximum is below the minimum.
        QCOMPARE(services.Messages,
                 QStringList({"ZeroFillInteger にはマイナスは使えません", "最小値が最大値を上回っています",
                              "最大値が最小値を下回っています"}));
    }

    void storedSettingsSurviveTheLateType()
    {
        TSEdit amount;
        // Sets the properties by name with the type after the settings that depend on it. The
        // number of decimals must survive until NumericType arrives, and the explicit DisplayWidth
        // of 0 must survive the MaxLength that follows.
        amount.setProperty("fpLength", 2);
        amount.setProperty("NumericType", ntCurrency);
        amount.setProperty("DisplayWidth", 0);
        amount.setProperty("MaxLength", 8);
        QCOMPARE(amount.fpLength(), 2);
        QCOMPARE(amount.DisplayWidth(), 0);

        TSEdit code;
        code.setProperty("MaxValue", 999);
        code.setProperty("MinValue", 100);
        code.setProperty("NumericType", ntZeroFillInteger);
        QCOMPARE(code.MinValue(), 100);
    }

    void numbers()
    {
        TSEdit edit;
        MakeNumeric(edit, ntExtend, 10000, 2);
        edit.SetAsFloat(1234.5);
        QCOMPARE(edit.text(), "1,234.50");
        // The commit buffer holds the plain number, without the comma and the padded zero of the
        // shown text.
        QCOMPARE(edit.CancelBuff(), "1234.5");
        QCOMPARE(edit.AsFloat(), 1234.5L);
        QCOMPARE(edit.AsCurrency().Scaled(), 12345000);
        // AsInteger rounds 1234.5 up to 1235, while GetInteger below truncates it to 1234.
        QCOMPARE(edit.AsInteger(), 1235);
        QCOMPARE(edit.AsString(), "1234.50");
        edit.SetSupressConmma(false);
        QCOMPARE(edit.AsString(), "1,234.50");

        // The argument works both ways: "trunc" going in selects truncation, and the text of the
        // result or an error message comes out.
        QString text = "trunc";
        QCOMPARE(edit.GetInteger(text), 1234);
        QCOMPARE(text, "1234");
        QCOMPARE(edit.GetDate(text), -1.0);
        QCOMPARE(text, "Invalid Format");

        // Over the limit of 10000 the two setters differ: the string is ignored and the old value
        // stays, but the integer is taken, sets erMaxValue and makes AsString empty.
        edit.SetAsString("10001");
        QCOMPARE(edit.text(), "1,234.50");
        edit.SetAsInteger(10001);
        QCOMPARE(edit.ErrorType(), erMaxValue);
        QCOMPARE(edit.AsString(), "");
    }

    void aMapperShowsTheValueAndWritesBackWhatIsTyped_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("written");

        QTest::newRow("AsFloat") << QByteArray("AsFloat") << int(ntExtend) << QVariant(1234.5) << "1,234.50"
                                 << "2000.25" << QVariant(2000.25);
        QTest::newRow("AsCurrency") << QByteArray("AsCurrency") << int(ntCurrency) << QVariant(1234.5)
                                    << "1,234.50"
                                    << "99.99" << QVariant(99.99);
        QTest::newRow("AsInteger") << QByteArray("AsInteger") << int(ntInteger) << QVariant(qlonglong(1234))
                                   << "1,234"
                                   << "56" << QVariant(qlonglong(56));
        QTest::newRow("AsDateTime") << QByteArray("AsDateTime") << int(ntDateymd)
                                    << QVariant(EncodeDate(2012, 4, 5)) << "2012/04/05"
                                    << "2013/05/06" << QVariant(EncodeDate(2013, 5, 6));
        // The string property hands back formatted text, so a typed 7 reaches the model with its
        // two decimals.
        QTest::newRow("AsString") << QByteArray("AsString") << int(ntExtend) << QVariant("1234.5")
                                  << "1,234.50"
                                  << "7" << QVariant("7.00");
        // The model holds text, as a driver that keeps every digit of a numeric column gives it.
        QTest::newRow("AsFloat from text")
            << QByteArray("AsFloat") << int(ntExtend) << QVariant("0.1") << "0.10"
            << "0.3" << QVariant(0.3);
    }

    void aMapperShowsTheValueAndWritesBackWhatIsTyped()
    {
        QFETCH(QByteArray, property);
        QFETCH(int, type);
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QVariant, written);

        ChainForm form;
        MakeNumeric(form.a, TNumericType(type), 99999, 2);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), stored);
        QDataWidgetMapper mapper;
        // The model has to be set before the mapping is added, because setting a model clears the
        // existing mappings.
        mapper.setModel(&model);
        mapper.addMapping(&form.a, 0, property);
        mapper.toFirst();
        QCOMPARE(form.a.text(), shown);

        Clerk clerk(form);
        // The line break commits the edit and moves the focus on to b; leaving the field is what
        // makes the mapper submit the value.
        clerk.Type(typed + '\n');
        QCOMPARE(clerk.Focus(), &form.b);
        const QVariant value = model.data(model.index(0, 0));
        // The types are compared separately, since two QVariants holding different numeric types
        // can still be equal.
        QCOMPARE(value.typeId(), written.typeId());
        QCOMPARE(value, written);
    }

    void aNumberThatTheProgramWritesIsNotCut()
    {
        TSEdit edit;
        MakeNumeric(edit, ntInteger, 9999);
        edit.SetAsInteger(1234);
        // The length of 4 covers the digits, yet the shown text has five characters: the separator
        // that formatting adds must not cost a digit.
        QCOMPARE(edit.MaxLength(), 4);
        QCOMPARE(edit.text(), "1,234");
        edit.SetAsString("12345");
        QCOMPARE(edit.text(), "1,234");

        TSEdit name;
        name.SetMaxLength(5);
        // Each kana takes two of the five places, so two fit and the third is dropped.
        name.SetAsString("あいう");
        QCOMPARE(name.text(), "あい");
        name.SetAsFloat(1);
        QCOMPARE(name.text(), "あい");
    }

    void aWrittenZeroReplacesTheOldValue()
    {
        TSEdit edit;
        MakeNumeric(edit, ntInteger, 9999);
        edit.SetZeroDisp(true);
        edit.SetAsString("12");
        // FormatValue gives an untyped zero its committed text back, so the old "12" must not be
        // what it finds there.
        edit.SetAsString("0");
        QCOMPARE(edit.text(), "0");
    }

    void datesAndTimes()
    {
        const TDateTime april = EncodeDate(2012, 4, 5);
        TSEdit edit;
        edit.SetNumericType(ntDateymd);
        // A blank date reads as 2.0, which is 1900/01/01 in TDateTime. Writing 2.0 further down
        // therefore makes the edit null again.
        QCOMPARE(edit.AsDateTime(), 2.0);
        // The half day is dropped: a date edit keeps whole days, and AsFloat returns april without
        // the fraction.
        edit.SetAsDateTime(april + 0.5);
        QCOMPARE(edit.text(), "2012/04/05");
        QCOMPARE(edit.AsFloat(), static_cast<Extended>(april));
        edit.SetLocalSQLDate(true);
        QCOMPARE(edit.AsString(), "04/05/2012");

        // With IntegerResult on, eight digits are read as year, month and day. Seven or six digits
        // are ignored, so 2013/06/07 stays, and a date with slashes is still accepted.
        edit.SetIntegerResult(true);
        edit.SetAsString("20130607");
        edit.SetAsString("2012045");
        edit.SetAsInteger(201204);
        QCOMPARE(edit.text(), "2013/06/07");
        QCOMPARE(edit.AsString(), "20130607");
        QCOMPARE(edit.AsInteger(), 20130607);
        edit.SetAsString("2012/4/5");
        QCOMPARE(edit.text(), "2012/04/05");

        QString text;
        QCOMPARE(edit.GetCurrency(text), Currency());
        QCOMPARE(text, "Not Value Field");
        edit.SetAsDateTime(2.0);
        QVERIFY(edit.IsNull());

        edit.SetNumericType(ntTimehm);
        edit.SetAsDateTime(april + 0.75);
        QCOMPARE(edit.GetDate(text), 0.75);
        QCOMPARE(text, "18:00");
        // A time edit does not take 1230 as 12:30; it ends up blank, where the date edit kept its
        // old value.
        edit.SetAsInteger(1230);
        QVERIFY(edit.IsNull());
    }

    void updateCommitsTheWholeChain()
    {
        ChainForm form;
        // Declared after the form, its parent, so that it is destroyed first; the form would
        // otherwise try to delete an object on the stack.
        TSComboBox combo(&form);
        form.c.SetmvDown(&combo);
        MakeNumeric(form.c, ntInteger, 99999);
        form.c.setText("1234");
        form.d.setText("typed");
        combo.SetText("chosen");
        QVERIFY(combo.Modified());

        // Updating the first edit reaches the combo box at the far end: c is reformatted, d is
        // committed and the combo box is no longer marked as modified.
        form.a.Update();
        QCOMPARE(form.c.text(), "1,234");
        QCOMPARE(form.d.CancelBuff(), "typed");
        QVERIFY(!combo.Modified());
    }

    // A text wider than an edit without the focus shows its end when it is right-aligned, else its
    // beginning: only the character at that side tells the two texts apart.
    void anUnfocusedEditShowsTheSideThatItIsAlignedTo()
    {
        ChainForm form;
        form.b.setFixedWidth(60);
        const Clerk clerk(form);
        // Renders b with the given text. The pairs differ in one character, at the start or at the
        // end, so equal images mean that this end is out of view.
        const auto shown = [&](const QString& text) {
            form.b.SetText(text);
            return form.b.grab().toImage();
        };
        const QString ones(20, u'1');
        QVERIFY(shown("8" + ones) != shown("1" + ones));
        QCOMPARE(shown(ones + "8"), shown(ones + "1"));
        form.b.SetAlignment(taRightJustify);
        QVERIFY(shown(ones + "8") != shown(ones + "1"));
        QCOMPARE(shown("8" + ones), shown("1" + ones));
    }

    // While commits are held, an update commits its edit alone; the chains follow when the last holder ends.
    void heldCommitsWaitForTheLastHolder()
    {
        ChainForm form;
        ChainForm other;
        form.d.setText("typed");
        other.c.setText("there");
        {
            // The holders need names: an unnamed temporary would end at once and hold nothing.
            const ChainCommits outer;
            {
                const ChainCommits inner;
                form.a.setText("first");
                form.a.Update();
                other.b.Update();
                QCOMPARE(form.a.CancelBuff(), "first");
            }
            // The inner holder has ended but the outer one still counts, so d and the other form
            // stay uncommitted.
            form.b.Update();
            QCOMPARE(form.d.CancelBuff(), "");
            QCOMPARE(other.c.CancelBuff(), "");
        }
        // Both forms are committed by now, so the waiting updates are kept for more than one
        // chain.
        QCOMPARE(form.d.CancelBuff(), "typed");
        QCOMPARE(other.c.CancelBuff(), "there");
    }

    void loadsFromADataSet()
    {
        auto data = std::make_unique<TClientDataSet>();
        data->FieldDefs() = {{"QTY", ftInteger}, {"AT", ftDateTime}, {"RAW", ftBytes, 2}};
        data->CreateDataSet();
        data->AppendRecord({1234, QDateTime({2012, 1, 6}, {12, 30}), QByteArray("\x0A\xFF")});

        TSEdit edit;
        edit.SetDataSet(data.get());
        // Read while the edit has no numeric type: the two raw bytes come out as hexadecimal text.
        edit.SetFieldName("RAW");
        QCOMPARE(edit.SetDatabase(), "0x0AFF");
        edit.SetFieldName("QTY");
        MakeNumeric(edit, ntInteger, 9999);
        QCOMPARE(edit.SetDatabase(), "1,234");
        edit.SetFieldName("AT");
        edit.SetNumericType(ntTimehm);
        QCOMPARE(edit.SetDatabase(), "12:30");
        edit.SetFieldName("MISSING");
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, edit.SetDatabase());

        // The edit still refers to the destroyed data set and to the field MISSING, yet it must
        // now return an empty text instead of throwing.
        data.reset();
        QCOMPARE(edit.SetDatabase(), "");
    }
};

QTEST_MAIN(EditValueTest)
#include "EditValueTest.moc"
