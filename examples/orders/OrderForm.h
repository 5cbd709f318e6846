#pragma once

#include <kivaro/platform/sql/TSqlQuery.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace Kivaro {
class TDBFrontEnd;
}

namespace Ui {
class OrderForm;
}

/// Enters, changes and deletes orders. Typing an order's number loads it, or starts a new one.
/// What can be set in the designer is in OrderForm.ui: types, limits, columns and bindings.
class OrderForm : public QWidget
{
    Q_OBJECT

public:
    explicit OrderForm(const QSqlDatabase& database, QWidget* parent = nullptr);
    ~OrderForm() override;

    /// Asks the clerk a yes-or-no question, in a message box unless something else answers it.
    std::function<bool(const QString& question)> Confirm;
    /// Whether the form shows changes that are not saved, also one that is still being typed.
    bool HasUnsavedChanges() const;
    /// True when nothing would be lost, or the clerk agrees to lose it.
    bool MayDiscardChanges();

Q_SIGNALS:
    /// A statement that writes has been sent to the database.
    void StatementSent(const QString& statement);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpHeader();
    void SetUpLines();
    void SetUpCommands();
    Kivaro::Platform::TADOQuery* NewQuery(const QString& name);

    void StartNew();
    void NewOrder();
    void Load(qint64 number);
    void Save();
    void Delete();
    void DeleteLine();

    void OpenLines();
    void Send(Kivaro::TDBFrontEnd& binding, bool (Kivaro::TDBFrontEnd::*write)());
    void DeleteStoredLines();
    bool InTransaction(const std::function<void()>& work);

    bool AcceptCell(int col, int row);
    void Recalculate();
    void ShowCodes();
    void Tell(const QString& message);

    std::unique_ptr<Ui::OrderForm> ui;
    Kivaro::Platform::TADOConnection* FConnection;
    Kivaro::Platform::TADOQuery* FOrder = NewQuery("OrderRecord");
    Kivaro::Platform::TADOQuery* FLines = NewQuery("LineRecords");
    Kivaro::Platform::TADOQuery* FWriter = NewQuery("Writer");
    /// The order that the form shows.
    qint64 FNumber = 0;
    /// Whether a field, a line or the payment has changed since the order was loaded.
    bool FChanged = false;
    bool FChained = false;
};
