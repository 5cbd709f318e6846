#pragma once

#include <kivaro/grid/SDBGrid.h>

#include "support/Clerk.h"
#include "support/RecordedServices.h"

#include <QLineEdit>
#include <QMetaEnum>
#include <QTest>
#include <QVBoxLayout>

#include <optional>

using namespace Kivaro;
using namespace Kivaro::Platform;

/// A form with a grid between two edits. The grid has a numbered column, three data rows and the data
/// columns "Code" (text), "Qty" (integer up to 9999) and "Note" (text).
struct Sheet {
    Sheet()
    {
        auto* layout = new QVBoxLayout(&Form);
        layout->addWidget(&Before);
        layout->addWidget(&Grid);
        layout->addWidget(&After);
        Form.resize(400, 300);

        Grid.SetColCount(4);
        Grid.SetRowCount(4);
        Column(0).SetAutoSequence(1);
        Column(1).SetText("Code");
        Column(2).SetText("Qty");
        Column(2).SetNumericType(ntgInteger);
        Column(2).SetMaxValue(9999);
        Column(3).SetText("Note");
        Record();
    }

    TGridColumn& Column(int index) const { return *Grid.GridColumns()->Items(index); }
    QPoint Cursor() const { return {Grid.Col(), Grid.Row()}; }
    QPoint Middle(int col, int row) const { return Grid.CellRect(col, row).ToQRect().center(); }

    /// Shows the form and puts the user into a cell.
    Clerk& Enter(int col = 1, int row = 1)
    {
        User.emplace(Form);
        Grid.SetFocus();
        Grid.FoceMove(col, row);
        Log.clear();
        return *User;
    }

    /// The texts of a column's data cells, joined with "|".
    QString Texts(int col) const
    {
        QStringList texts;
        for (int row = Grid.FixedRows(); row < Grid.RowCount(); ++row)
            texts << Grid.Cells(col, row);
        return texts.join(u'|');
    }

    /// The events since the last call.
    QString Events() { return std::exchange(Log, {}).join(", "); }

    template <class Signal, class Handler>
    QMetaObject::Connection On(Signal signal, Handler handler)
    {
        return QObject::connect(&Grid, signal, &Grid, handler);
    }

    RecordedServices Services;
    QStringList Log;
    QWidget Form;
    QLineEdit Before{&Form};
    TSDBGrid Grid{&Form};
    QLineEdit After{&Form};
    std::optional<Clerk> User;

private:
    void Record()
    {
        const auto note = [this](const char* name) {
            return [this, name](QObject*, int col, int row) {
                Log << QStringLiteral("%1 %2/%3").arg(name).arg(col).arg(row);
            };
        };
        On(&TSDBGrid::OnModified, note("modified"));
        On(&TSDBGrid::OnSelectCell, note("select"));
        On(&TSDBGrid::OnAutoAppended, note("appended"));
        On(&TSDBGrid::OnEditError,
           [this] { Log << QMetaEnum::fromType<TSErrorType>().valueToKey(Grid.ErrorType()); });
        On(&TSDBGrid::OnOutOfCells, [this](QObject*, crDirection direction) {
            Log << QMetaEnum::fromType<crDirection>().valueToKey(direction);
        });
    }
};
