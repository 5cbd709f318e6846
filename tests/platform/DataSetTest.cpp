#include <kivaro/platform/data/TClientDataSet.h>

#include <QTest>

using namespace Kivaro::Platform;

namespace {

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
        data.AppendRecord({"c"});
        QVERIFY_THROWS_EXCEPTION(EConvertError, data.AppendRecord({"d", "many"}));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, data.Fields(0)->SetValue("not editing"));

        data.First();
        data.Edit();
        data.Fields(0)->SetValue("A");
        QCOMPARE(Column(data, "NAME"), "A b c");

        data.SetIndexFieldNames("QTY");
        QCOMPARE(Column(data, "NAME"), "c b A");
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
        QCOMPARE(Column(data, "NAME"), "first a b c");

        QStringList digits;
        for (data.First(); !data.Eof(); data.Next()) {
            const auto* field = static_cast<const TDateTimeField*>(data.Fields(0));
            digits << FormatDateTime(u"ss.zzz", field->AsDateTime()) + '|' + field->FinerDigits();
        }
        QCOMPARE(digits.join(' '), "09.122|999 09.123| 09.123|456 09.123|5");
    }
};

QTEST_APPLESS_MAIN(DataSetTest)
#include "DataSetTest.moc"
