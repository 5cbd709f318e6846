#pragma once

#include <QSqlDatabase>

/// A connection to the database that keeps the orders. The tables are made when missing.
class OrderDatabase
{
    Q_DISABLE_COPY_MOVE(OrderDatabase)

public:
    /// The orders are in the SQLite file `path`, or on a server: `server` is a Qt SQL driver and the
    /// database's name as that driver takes it, such as "QPSQL:orders". Throws `EDatabaseError` when the
    /// database cannot be used.
    explicit OrderDatabase(const QString& path, const QString& server = {});

    QSqlDatabase Connection() const { return QSqlDatabase::database(FRegistration.Name); }

private:
    /// Qt keeps each connection under a name until it is removed.
    struct Registration {
        ~Registration() { QSqlDatabase::removeDatabase(Name); }
        QString Name;
    };

    Registration FRegistration;
};
