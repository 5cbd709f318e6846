/*
 * Checks the in-memory data set through its fields: conversion of values, editing, sorting, and
 * the parts of a time that a date value cannot hold. Each test builds its own set in the same
 * order: field definitions, then CreateDataSet, then records. Reading a column moves the current
 * record, which the editing test relies on.
 */
#include <kivaro/platform/data/TClientDataSet.h>

#include <QTest>

using namespace Kivaro::Platform;

namespace {

// The walk ends with the last record still current, so an Edit after it changes that record.
QString Column(TDataSet& dataSet, const QString& name)
{
    QStringList texts;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        texts << dataSet.FieldByName(name)->AsString();
    return texts.join(u' ');
}

} // namespace

class DataSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void FieldsConvertWhatTheyAreGiven()
    {
        // The long numbers would lose digits if they passed through a double. A time of midnight
        // is not written, nor are milliseconds.
        const struct {
            TFieldType Type;
            QVariant Value;
            QString Text;
        } cases[] = {
            {ftLargeint, "9223372036854775807", "9223372036854775807"},
            {ftBCD, "12345678901234.5670", "12345678901234.567"},
            {ftFloat, "0.1", "0.1"},
            {ftInteger, {}, ""},
            {ftDateTime, "2012-01-06T13:05:09.123", "2012/01/06 13:05:09"},
            {ftDateTime, QDate(2012, 1, 6), "2012/01/06"},
            {ftTime, QTime(12, 30), "12:30:00"},
            {ftBoolean, 1, "True"},
        };
        for (const auto& [type, value, text] : cases) {
            TClientDataSet data;
            data.FieldDefs() = {{"F", type}};
            data.CreateDataSet();
            data.AppendRecord({value});
            // The field is defined as "F" and found as "f": names ignore case.
            QCOMPARE(data.FieldByName("f")->AsString(), text);
        }
    }

    void EditsAndSortsRecords()
    {
        TClientDataSet data;
        data.FieldDefs() = {{"NAME", ftString}, {"QTY", ftBCD}};
        data.CreateDataSet();
        QVERIFY(data.Eof() && data.Fields(0)->IsNull());
        data.AppendRecord({"a", 10});
        data.AppendRecord({"b", 9});
        // The missing value leaves QTY null, which sorts before every number below.
        data.AppendRecord({"c"});
        QVERIFY_THROWS_EXCEPTION(EConvertError, data.AppendRecord({"d", "many"}));
        // This also shows that the failed append has ended its editing; otherwise the value would
        // be accepted.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, data.Fields(0)->SetValue("not editing"));

        data.First();
        data.Edit();
        data.Fields(0)->SetValue("A");
        // Nothing has posted the edit: moving through the records has to keep it.
        QCOMPARE(Column(data, "NAME"), "A b c");

        data.SetIndexFieldNames("QTY");
        QCOMPARE(Column(data, "NAME"), "c b A");
        // The walk above stopped at A, the last by quantity. With 1 in place of 10 it moves
        // between the null of c and the 9 of b, so RecNo, which counts from 1, is 2.
        data.Edit();
        data.Fields(1)->SetValue(1);
        data.Post();
        QCOMPARE(data.RecNo(), 2);
        data.Delete();
        QCOMPARE(Column(data, "NAME"), "c b");
    }

    void ATimeKeepsItsFinerDigits()
    {
        TClientDataSet data;
        data.FieldDefs() = {{"AT", ftDateTime}, {"NAME", ftString}};
        data.CreateDataSet();
        data.AppendRecord({"2012-01-06 13:05:09.1235", "c"});
        data.AppendRecord({"2012/01/06 13:05:09.123", "a"});
        data.AppendRecord({"2012/01/06 13:05:09.123456000", "b"});
        data.AppendRecord({"2012/01/06 13:05:09.122999", "first"});
        data.SetIndexFieldNames("AT");
        // Digits beyond the milliseconds take part in the order: .123, .123456 and .1235 share a
        // millisecond and still sort apart.
        QCOMPARE(Column(data, "NAME"), "first a b c");

        QStringList digits;
        for (data.First(); !data.Eof(); data.Next()) {
            const auto* field = static_cast<const TDateTimeField*>(data.Fields(0));
            digits << FormatDateTime(u"ss.zzz", field->AsDateTime()) + '|' + field->FinerDigits();
        }
        // The finer digits are kept as text without trailing zeros, and .122999 is cut to .122,
        // not rounded up.
        QCOMPARE(digits.join(' '), "09.122|999 09.123| 09.123|456 09.123|5");
    }

    void ATimeKeepsItsZonesOffset()
    {
        TClientDataSet data;
        data.FieldDefs() = {{"AT", ftDateTime}};
        data.CreateDataSet();
        // The clock time stays as written and is not moved to another zone; the offset is kept
        // beside it as text. That keeps 01:30 at -04 and at -05 apart, the hour that repeats when
        // clocks go back.
        const struct {
            QString Stored;
            QString Time;
            QString Finer;
            QString Zone;
        } cases[] = {
            {"2026-11-01 01:30:00.5-04", "01:30:00.500", "", "-04"},
            {"2026-11-01 01:30:00-05", "01:30:00.000", "", "-05"},
            {"2012-01-06 13:05:09.123456+05:30", "13:05:09.123", "456", "+05:30"},
            {"1900-01-01 00:00:00+00:19:32", "00:00:00.000", "", "+00:19:32"},
            {"13:05:09+09", "13:05:09.000", "", "+09"},
            {"2012-01-06 13:05:09", "13:05:09.000", "", ""},
        };
        for (const auto& [stored, time, finer, zone] : cases) {
            data.AppendRecord({stored});
            // The appended record is the current one, so the field reads the value just stored.
            const auto* field = static_cast<const TDateTimeField*>(data.Fields(0));
            QCOMPARE(FormatDateTime(u"hh:nn:ss.zzz", field->AsDateTime()), time);
            QCOMPARE(field->FinerDigits(), finer);
            QCOMPARE(field->ZoneOffset(), zone);
        }
        for (const QString unreadable : {"infinity", "-infinity", "0044-03-15 BC"}) {
            data.Append();
            QVERIFY_THROWS_EXCEPTION(EConvertError, data.Fields(0)->SetValue(unreadable));
            // Drops the record that Append began, so that the next text starts from a new one.
            data.Cancel();
        }
    }
};

QTEST_APPLESS_MAIN(DataSetTest)
#include "DataSetTest.moc"
