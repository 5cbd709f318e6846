#pragma once

#include <kivaro/binding/DBFrontEnd.h>

#include "support/ScratchDatabase.h"

#include <QLineEdit>

/// A form that is bound to the table T, whose key is ID and whose lock field is VER.
struct BoundForm {
    explicit BoundForm(ScratchDatabase& database) : Database(database)
    {
        Writer.SetConnection(&database.Connection);
        FrontEnd->SetTableName("T");
        FrontEnd->SetDataSet(&database.Query);
        FrontEnd->SetQuery(&Writer);
    }

    /// Creates T in SQLite, with these further columns.
    void CreateTable(const QString& columns)
    {
        Database.Run("create table T (ID int, VER int default 1, " + columns + ")");
        Database.Run("create trigger Advance after update on T "
                     "begin update T set VER = old.VER + 1 where rowid = new.rowid; end");
    }

    template <class Control = QLineEdit>
    Control* Add(const QString& field)
    {
        auto* control = new Control(&Form);
        control->setToolTip(field);
        if constexpr (requires { control->SetFieldName(field); })
            control->SetFieldName(field);
        return control;
    }

    /// Binds the controls that have been added.
    void Bind()
    {
        Database.Select("select * from T where 1 = 0");
        FrontEnd->SetAutoSetup(true);
        const auto spelt = [this](int field) { return Database.Query.Fields(field)->FieldName(); };
        FrontEnd->SetKey(spelt(0));
        FrontEnd->SetExclusiveField(spelt(1));
    }

    /// Shows the record, or a new one when there is none of that ID.
    void Show(int id, int row = -1)
    {
        Database.Select("select * from T where ID = " + QString::number(id));
        FrontEnd->Fetch(row);
    }

    Kivaro::TDBFrontEndItem& Item(const QString& field) const { return *FrontEnd->FindField(field); }
    QString Statement() const { return Writer.SQL().join('\n').remove('\r'); }

    ScratchDatabase& Database;
    Kivaro::Platform::TADOQuery Writer;
    QWidget Form;
    Kivaro::TDBFrontEnd* FrontEnd = new Kivaro::TDBFrontEnd(&Form);
};

/// The message of the `Error` that `work` throws; empty when it throws nothing.
template <class Error = Kivaro::PFault>
QString FailureOf(const std::function<void()>& work)
{
    try {
        work();
        return {};
    } catch (const Error& error) {
        return error.Message();
    }
}

/// Texts that try to get out of their literal.
inline QStringList HostileTexts()
{
    return {"O'Brien", "'; delete from T; --", "a\\'b\\",   "x=1, ID=9  ",  "? :x $1 {fn now()}",
            "/* 0x0A", "N'GETDATE()'",         " 𠮷野家　", "a\u00A0\"b\"", "1行目\n\n3行目\n"};
}
