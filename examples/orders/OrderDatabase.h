#pragma once

#include <QSqlDatabase>

/// A connection to the SQLite file that keeps the orders. The file and its tables are made when missing.
class OrderDatabase
{
    Q_DISABLE_COPY_MOVE(OrderDatabase)

public:
    /// Throws `EDatabaseError` when the file cannot be used.
    explicit OrderDatabase(const QString& path);

    QSqlDatabase Connection() const { return QSqlDatabase::database(FRegistration.Name); }

private:
    /// Qt keeps each connection under a name until it is removed.
    struct Registration {
        ~Registration() { QSqlDatabase::removeDatabase(Name); }
        QString Name;
    };

    Registration FRegistration;
};
