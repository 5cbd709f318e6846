#include "Bench.h"

#include <kivaro/binding/DBFrontEnd.h>
#include <kivaro/input/SEdit.h>

#include <QDataWidgetMapper>
#include <QSqlTableModel>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

constexpr int FieldCount = 30;
constexpr int ChangedCount = 5;

QString FieldName(int index)
{
    return QString("F%1").arg(index);
}

/// A table in memory with a key, a lock field that a trigger advances, and one record.
QSqlDatabase CreateDatabase(const QString& name)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
    database.setDatabaseName(":memory:");
    QString columns = "ID integer primary key, VER int default 1";
    for (int i = 0; i < FieldCount; ++i)
        columns += ", " + FieldName(i) + (i % 2 == 0 ? " varchar(20) default '東京都'" : " int default 1234");

    TADOConnection connection(database);
    connection.Execute("create table T (" + columns + ")");
    connection.Execute("create trigger Advance after update on T begin update T set VER = old.VER + 1; end");
    connection.Execute("insert into T (ID) values (1)");
    return database;
}

/// Both forms have the same task: read the record afresh, show it, take five changes and write them.
struct Form {
    void Change()
    {
        ++Round;
        for (int i = 0; i < ChangedCount; ++i)
            Edits[i]->setText(QString::number(Round % 900 + 1));
    }

    QWidget Window;
    QList<QLineEdit*> Edits;
    int Round = 0;
};

struct FrontEndForm : Form {
    FrontEndForm(const QSqlDatabase& database, bool chained) : Connection(database)
    {
        TSEdit* previous = nullptr;
        for (int i = 0; i < FieldCount; ++i) {
            auto* edit = new TSEdit(&Window);
            edit->SetFieldName(FieldName(i));
            if (i % 2 != 0) {
                edit->SetNumericType(ntInteger);
                edit->SetMaxValue(999999);
            }
            if (chained && previous) {
                previous->SetmvRight(edit);
                edit->SetmvLeft(previous);
            }
            Edits.append(previous = edit);
        }
        Record.SetConnection(&Connection);
        Writer.SetConnection(&Connection);
        Record.SQL() = {"select * from T where ID = 1"};
        Record.Open();
        FrontEnd.SetTableName("T");
        FrontEnd.SetDataSet(&Record);
        FrontEnd.SetQuery(&Writer);
        FrontEnd.SetAutoSetup(true);
        FrontEnd.SetKey("ID");
        FrontEnd.SetExclusiveField("VER");
    }

    void Edit()
    {
        Record.Open();
        FrontEnd.Fetch();
        Change();
        FrontEnd.Post();
    }

    TADOConnection Connection;
    TADOQuery Record;
    TADOQuery Writer;
    TDBFrontEnd FrontEnd{&Window};
};

struct MapperForm : Form {
    explicit MapperForm(const QSqlDatabase& database) : Model(nullptr, database)
    {
        Model.setTable("T");
        Model.setFilter("ID = 1");
        Mapper.setModel(&Model);
        Mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
        for (int i = 0; i < FieldCount; ++i) {
            Edits.append(new QLineEdit(&Window));
            Mapper.addMapping(Edits.last(), Model.fieldIndex(FieldName(i)));
        }
    }

    void Edit()
    {
        Model.select();
        Mapper.toFirst();
        Change();
        if (!Mapper.submit())
            qFatal("The mapper could not write its record");
    }

    QSqlTableModel Model;
    QDataWidgetMapper Mapper;
};

struct WideForm {
    explicit WideForm(int fieldCount)
    {
        for (int i = 0; i < fieldCount; ++i) {
            (new TSEdit(&Window))->SetFieldName(FieldName(i));
            Record.FieldDefs().append({FieldName(i), ftString});
        }
        Record.CreateDataSet();
        FrontEnd.SetDataSet(&Record);
    }

    QWidget Window;
    TClientDataSet Record;
    TDBFrontEnd FrontEnd{&Window};
};

void Run()
{
    MapperForm mapper(CreateDatabase("mapper"));
    for (const bool chained : {false, true}) {
        FrontEndForm form(CreateDatabase(chained ? "chained" : "unchained"), chained);
        Bench::Report(chained ? "the same, the edits chained" : "fetch 30 fields, change 5, post",
                      "QDataWidgetMapper", Bench::Measure([&] { form.Edit(); }, [&] { mapper.Edit(); }),
                      chained ? 0 : 2);
    }

    WideForm wide(500);
    WideForm narrow(50);
    Bench::Report("AutoSetup on 500 fields", "on 50 fields",
                  Bench::Measure([&] { wide.FrontEnd.SetAutoSetup(true); },
                                 [&] { narrow.FrontEnd.SetAutoSetup(true); }),
                  15);
}

const Bench::Family family("binding", Run);

} // namespace
