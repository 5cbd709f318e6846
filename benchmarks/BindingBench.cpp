/*
 * Compares forms bound through `TDBFrontEnd` with Qt's `QDataWidgetMapper`. `CreateDatabase` makes
 * a fresh table with one record for each form, and the constructors of `FrontEndForm` and
 * `MapperForm` build and bind the edits outside the measured time. The measured `Edit` of each
 * then reads, shows, changes and writes that record, with `Change` shared by both. `WideForm`
 * needs no database and serves to time `SetAutoSetup` alone.
 */
#include "Bench.h"

#include <kivaro/binding/DBFrontEnd.h>
#include <kivaro/input/SEdit.h>

#include <QDataWidgetMapper>
#include <QSqlTableModel>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

// `Change` indexes the first five edits, so a form needs at least five fields.
constexpr int ChangedCount = 5;

QString FieldName(int index)
{
    return QString("F%1").arg(index);
}

/// A table with a key, a lock field that a trigger advances, and one record: in memory, or on the throw-away
/// PostgreSQL server of tests/support/postgres-server.
QSqlDatabase CreateDatabase(const QString& name, int fieldCount, const QString& driver = "QSQLITE")
{
    // The name is the key of the connection. Adding it twice would replace a connection that a
    // form still uses, so each caller passes a new one.
    QSqlDatabase database = QSqlDatabase::addDatabase(driver, name);
    const bool isSqlite = driver == "QSQLITE";
    // Each `:memory:` connection has a database of its own, so every table there can be called T.
    // On the server the tables share one database and take the connection's name.
    if (isSqlite)
        database.setDatabaseName(":memory:");
    QString columns = "ID integer primary key, VER int default 1";
    for (int i = 0; i < fieldCount; ++i)
        columns += ", " + FieldName(i) + (i % 2 == 0 ? " varchar(20) default '東京都'" : " int default 1234");

    TADOConnection connection(database);
    const QString table = isSqlite ? "T" : name;
    if (!isSqlite) {
        // Hides the notice that PostgreSQL gives when the table to drop does not exist.
        connection.Execute("set client_min_messages = warning");
        connection.Execute("drop table if exists " + table);
    }
    connection.Execute("create table " + table + " (" + columns + ")");
    if (isSqlite) {
        // A SQLite trigger cannot assign to the new row, so a second update advances VER. It has
        // no `where`, which is right only while the table holds one record. It does not set itself
        // off, as recursive triggers are off by default.
        connection.Execute(
            "create trigger Advance after update on T begin update T set VER = old.VER + 1; end");
    } else {
        // Here the trigger runs before the write and alters the row itself, so one update is
        // enough.
        connection.Execute("create or replace function Advance() returns trigger language plpgsql as "
                           "'begin new.VER := old.VER + 1; return new; end'");
        connection.Execute("create trigger Advance before update on " + table +
                           " for each row execute function Advance()");
    }
    connection.Execute("insert into " + table + " (ID) values (1)");
    return database;
}

/// The name of the table that `CreateDatabase` made.
QString TableOf(const QSqlDatabase& database)
{
    return database.driverName() == "QSQLITE" ? "T" : database.connectionName();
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
    FrontEndForm(const QSqlDatabase& database, int fieldCount, bool chained) : Connection(database)
    {
        TSEdit* previous = nullptr;
        for (int i = 0; i < fieldCount; ++i) {
            auto* edit = new TSEdit(&Window);
            edit->SetFieldName(FieldName(i));
            // The odd fields are the int columns of `CreateDatabase`.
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
        Record.SQL() = {"select * from " + TableOf(database) + " where ID = 1"};
        // Has to be open before the names of its first two columns, ID and VER, are read below.
        Record.Open();
        FrontEnd.SetTableName(TableOf(database));
        FrontEnd.SetDataSet(&Record);
        FrontEnd.SetQuery(&Writer);
        FrontEnd.SetAutoSetup(true);
        // A server spells the names in its own case.
        FrontEnd.SetKey(Record.Fields(0)->FieldName());
        FrontEnd.SetExclusiveField(Record.Fields(1)->FieldName());
    }

    void Edit()
    {
        // The trigger advances VER with each post, so the record is read again first; otherwise
        // the form would hold an outdated VER.
        Record.Open();
        FrontEnd.Fetch();
        Change();
        FrontEnd.Post();
    }

    // Members are destroyed from the last to the first, so the front end goes before the queries
    // it uses, and these before their connection.
    TADOConnection Connection;
    TADOQuery Record;
    TADOQuery Writer;
    TDBFrontEnd FrontEnd{&Window};
};

struct MapperForm : Form {
    MapperForm(const QSqlDatabase& database, int fieldCount) : Model(nullptr, database)
    {
        Model.setTable(TableOf(database));
        Model.setFilter("ID = 1");
        // Comes before the mappings, because `setModel` clears those that exist.
        Mapper.setModel(&Model);
        Mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
        for (int i = 0; i < fieldCount; ++i) {
            Edits.append(new QLineEdit(&Window));
            Mapper.addMapping(Edits.last(), Model.fieldIndex(FieldName(i)));
        }
    }

    void Edit()
    {
        Model.select();
        // `select` resets the model, so the mapper has to be set to the row again, which also
        // fills the edits.
        Mapper.toFirst();
        Change();
        if (!Mapper.submit())
            qFatal("The mapper could not write its record");
    }

    QSqlTableModel Model;
    QDataWidgetMapper Mapper;
};

struct WideForm {
    // Leaves `SetAutoSetup` to the caller, which measures it.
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
    // The goal of each size, against the mapper over the same table.
    const std::pair<int, double> sizes[] = {{30, 2}, {300, 2}, {1500, 2}};
    for (const auto& [fieldCount, goal] : sizes) {
        const QString suffix = QString::number(fieldCount);
        MapperForm mapper(CreateDatabase("mapper" + suffix, fieldCount), fieldCount);
        FrontEndForm form(CreateDatabase("unchained" + suffix, fieldCount), fieldCount, false);
        Bench::Report(QString("fetch %L1 fields, change 5, post").arg(fieldCount), "QDataWidgetMapper",
                      Bench::Measure([&] { form.Edit(); }, [&] { mapper.Edit(); }), goal);
    }
    {
        MapperForm mapper(CreateDatabase("mapper", 30), 30);
        FrontEndForm form(CreateDatabase("chained", 30), 30, true);
        Bench::Report("the same at 30, the edits chained", "QDataWidgetMapper",
                      Bench::Measure([&] { form.Edit(); }, [&] { mapper.Edit(); }), 1.2);
    }
    {
        FrontEndForm large(CreateDatabase("large", 1500), 1500, false);
        // Ten forms of 150 fields make up the 1,500 of the large one. They are held by pointer
        // because a widget cannot be moved when the vector grows.
        std::vector<std::unique_ptr<FrontEndForm>> small;
        for (int i = 0; i < 10; ++i) {
            const QString name = "small" + QString::number(i);
            small.push_back(std::make_unique<FrontEndForm>(CreateDatabase(name, 150), 150, false));
        }
        std::vector<Bench::Work> editSmall;
        // Captures the plain pointer, since a `std::function` has to be copyable and a
        // `unique_ptr` is not; `small` must outlive these works.
        for (const auto& form : small)
            editSmall.push_back([form = form.get()] { form->Edit(); });
        Bench::ReportGrowth(
            "fetch 1,500 fields, change 5, post", "on ten forms of 150 in turn",
            "on one form of 150, again and again", [&] { large.Edit(); }, editSmall);
    }

    // Never on a server that PGHOST names for other work: the tables are dropped and made afresh.
    if (qEnvironmentVariableIsEmpty("KIVARO_SCRATCH_SERVER")) {
        std::printf("  (no PostgreSQL server: run the benchmarks with ./run bench)\n");
    } else {
        // Each form has a table of its own on the server.
        MapperForm serverMapper(CreateDatabase("bench_mapper", 30, "QPSQL"), 30);
        FrontEndForm serverForm(CreateDatabase("bench_front_end", 30, "QPSQL"), 30, true);
        Bench::Report("the same on PostgreSQL", "QDataWidgetMapper on it",
                      Bench::Measure([&] { serverForm.Edit(); }, [&] { serverMapper.Edit(); }), 0);
    }

    WideForm wide(500);
    std::vector<std::unique_ptr<WideForm>> narrow;
    for (int i = 0; i < 10; ++i)
        narrow.push_back(std::make_unique<WideForm>(50));
    std::vector<Bench::Work> setUpNarrow;
    for (const auto& form : narrow)
        setUpNarrow.push_back([form = form.get()] { form->FrontEnd.SetAutoSetup(true); });
    Bench::ReportGrowth(
        "AutoSetup on 500 fields", "on ten forms of 50 in turn", "on one form of 50, again and again",
        [&] { wide.FrontEnd.SetAutoSetup(true); }, setUpNarrow);
}

const Bench::Family family("binding", Run);

} // namespace
