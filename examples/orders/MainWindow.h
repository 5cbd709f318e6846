#pragma once

#include "OrderDatabase.h"
#include "OrderForm.h"

#include <QTabWidget>

/// The application's window: the order form, and behind it a gallery of the other components.
class MainWindow : public QTabWidget
{
public:
    /// See `OrderDatabase` for the two arguments.
    explicit MainWindow(const QString& databasePath, const QString& server = {});

    OrderForm& Orders() { return FOrders; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    OrderDatabase FDatabase;
    OrderForm FOrders{FDatabase.Connection()};
};
