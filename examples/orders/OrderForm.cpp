/*
 * Lets a clerk enter, load, save and delete orders. Load fills the header and the lines from the
 * database for one number, and StartNew calls it with the next free one. FNumber is the order on
 * show, and FChanged tells whether it differs from what was loaded; MayDiscardChanges asks before
 * such changes are lost. Save and Delete write through the bindings inside InTransaction, which
 * commits or rolls back and shows the error. Whatever changes a line goes through Recalculate,
 * which also renews the total and the codes.
 */
#include "OrderForm.h"
#include "ui_OrderForm.h"

#include <kivaro/platform/Services.h>
#include <kivaro/platform/conversions/Numbers.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

// These are the grid's column numbers, LineNo being its fixed column 0, so their order has to be
// that of the columns on the form.
enum Column { LineNo, Code, Name, Quantity, Price, Amount, Due };

struct Article {
    const char* Code;
    const char* Name;
    int Price;
};

// AcceptCell looks up typed codes here and copies the name and the price into the line.
constexpr Article Catalogue[] = {
    {"A100", "コピー用紙 A4 500枚", 480},
    {"B200", "ボールペン 黒 10本", 980},
    {"C300", "デスクチェア", 24800},
};

QString Explain(TErrorType error)
{
    switch (error) {
    case erNeeded:
        return "入力してください。";
    case erDate:
        return "日付が正しくありません。";
    default:
        return "範囲外の値です。";
    }
}

/// Asks in a message box whose keys are Y and N. No is the default, for a clerk who presses Return.
bool AskInMessageBox(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, parent->window()->windowTitle(), question, QMessageBox::NoButton,
                    parent);
    const QPushButton* yes = box.addButton("はい(&Y)", QMessageBox::YesRole);
    QPushButton* no = box.addButton("いいえ(&N)", QMessageBox::NoRole);
    box.setDefaultButton(no);
    // Escape, and closing the box, count as No too, so the clerk loses nothing without choosing
    // Yes.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

constexpr const char* DiscardQuestion = "保存していない変更があります。破棄してよろしいですか？";

} // namespace

OrderForm::OrderForm(const QSqlDatabase& database, QWidget* parent)
    : QWidget(parent),
      Confirm([this](const QString& question) { return AskInMessageBox(this, question); }),
      ui(std::make_unique<Ui::OrderForm>()),
      FConnection(new TADOConnection(database, this))
{
    ui->setupUi(this);
    // The signals are connected before the first order is loaded. Its filling may set FChanged,
    // which Load clears again at its end.
    SetUpHeader();
    SetUpLines();
    SetUpCommands();
    StartNew();
}

// Defaulted here, where Ui::OrderForm is a complete type, which the unique_ptr needs to delete it.
OrderForm::~OrderForm() = default;

/// The bindings of OrderForm.ui find their queries by these names.
TADOQuery* OrderForm::NewQuery(const QString& name)
{
    auto* query = new TADOQuery(this);
    query->setObjectName(name);
    query->SetConnection(FConnection);
    return query;
}

void OrderForm::SetUpHeader()
{
    for (TSEdit* edit : ui->Header->findChildren<TSEdit*>()) {
        connect(edit, &TSEdit::OnEditError, this, [this, edit] { Tell(Explain(edit->ErrorType())); });
        // Typing clears the message, and a text that the form puts in does not.
        connect(edit, &TSEdit::textEdited, this, [this] { Tell({}); });
        // The number chooses an order and is not part of what is edited in it, so typing one must
        // not count as an unsaved change.
        if (edit != ui->OrderNo)
            connect(edit, &TSEdit::OnModified, this, [this] { FChanged = true; });
    }
    connect(ui->Payment, &TSComboBox::OnModified, this, [this] { FChanged = true; });
    // Another number loads another order, unless that would throw away changes that the clerk keeps.
    connect(ui->OrderNo, &TSEdit::OnModifyEx, this, [this](QObject*, bool& accept) {
        // The same number, or changes that may go, lets the new entry stand. Otherwise the number
        // of the order on show is put back, so that the field and FNumber agree again.
        if (ui->OrderNo->AsInteger() == FNumber || MayDiscardChanges())
            return;
        ui->OrderNo->SetAsInteger(FNumber);
        accept = false;
    });
    // Loading waits until the field is left. A number that was refused has been put back by then,
    // equals FNumber, and loads nothing.
    connect(ui->OrderNo, &TSEdit::OnExit, this, [this] {
        if (ui->OrderNo->AsInteger() != FNumber)
            Load(ui->OrderNo->AsInteger());
    });
    connect(ui->OrderDate, &TSEdit::OnModified, this, &OrderForm::ShowCodes);
    connect(ui->Customer, &TSEdit::OnModified, this, &OrderForm::ShowCodes);
    // Readings are added to what is there, so a name entered in several conversions collects all
    // of them.
    connect(ui->Customer, &TSEdit::OnCompositionStr, this,
            [this](QObject*, const QString& reading) { ui->Kana->setText(ui->Kana->text() + reading); });
}

void OrderForm::SetUpLines()
{
    connect(ui->Lines, &TSDBGrid::OnModified, this, [this](QObject*, int col, int row, bool& accept) {
        // A refused cell leaves FChanged as it was; it is not cleared, since an earlier change may
        // have set it.
        accept = AcceptCell(col, row);
        FChanged = FChanged || accept;
    });
    connect(ui->Lines, &TSDBGrid::OnEditError, this, [this] { Tell("範囲外の値です。"); });
    connect(ui->Lines, &TSDBGrid::OnChanged, this, [this](QObject*) {
        if (ui->Lines->Modified())
            Tell({});
    });
    // The way back from the grid into the header: upwards out of the cells, or backwards from the
    // first cell that takes input. showEvent makes the way in, from Remarks.
    connect(ui->Lines, &TSDBGrid::OnOutOfCells, this, [this](QObject*, crDirection direction) {
        const bool inFirstCell = ui->Lines->Row() == 1 && ui->Lines->Col() == Code;
        if (direction == crUp || (direction == crRev && inFirstCell))
            ui->Remarks->SetFocus();
    });
}

void OrderForm::SetUpCommands()
{
    const auto onTrigger = [this](QAction* action, void (OrderForm::*command)()) {
        // The command is captured by value, as the connection outlives this call.
        connect(action, &QAction::triggered, this, [this, command] { Guarded([&] { (this->*command)(); }); });
    };
    onTrigger(ui->NewAction, &OrderForm::NewOrder);
    onTrigger(ui->DeleteLineAction, &OrderForm::DeleteLine);
    onTrigger(ui->DeleteAction, &OrderForm::Delete);
    onTrigger(ui->SaveAction, &OrderForm::Save);
}

void OrderForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The chain is made and the focus placed at the first showing only; when the form is shown
    // again, the clerk's focus stays.
    if (std::exchange(FChained, true))
        return;
    // Only now do the fields have their places, from which the chain is made.
    SetMvChain(ui->Header, 8, 8);
    ui->Remarks->SetmvRight(ui->Lines);
    ui->Remarks->SetmvDown(ui->Lines);
    ui->OrderNo->SetFocus();
}

void OrderForm::StartNew()
{
    // max is null in an empty table, so coalesce makes the first number 0 + 1 = 1; after an order
    // 41 it is 42.
    FOrder->SQL() = {"select coalesce(max(ORDER_NO), 0) + 1 as NEXT_NO from ORDERS"};
    FOrder->Open();
    // The number is taken out of the query before Load runs, because Load puts its own statement
    // into the same FOrder.
    Load(FOrder->FieldByName("NEXT_NO")->AsString().toLongLong());
    ui->OrderNo->SetFocus();
    ui->OrderNo->selectAll();
}

void OrderForm::NewOrder()
{
    if (MayDiscardChanges())
        StartNew();
}

bool OrderForm::HasUnsavedChanges() const
{
    if (FChanged)
        return true;
    // The field being typed in has not been left, so nothing has told of its change yet.
    const QWidget* focus = QApplication::focusWidget();
    // Focus outside this form, or none at all, means that nothing is being typed here.
    if (!focus || !isAncestorOf(focus))
        return false;
    if (ui->Lines->Focused())
        return ui->Lines->Modified();
    if (const auto* edit = qobject_cast<const TSEdit*>(focus))
        return edit != ui->OrderNo && edit->Modified();
    if (const auto* combo = qobject_cast<const TSComboBox*>(focus))
        return combo->Text() != combo->CancelBuff();
    return false;
}

bool OrderForm::MayDiscardChanges()
{
    // The question is asked only when there is something to lose.
    return !HasUnsavedChanges() || Confirm(DiscardQuestion);
}

void OrderForm::Load(qint64 number)
{
    // Set first, as OpenLines and ShowCodes work from it.
    FNumber = number;
    FOrder->SQL() = {QString("select * from ORDERS where ORDER_NO = %1").arg(number)};
    FOrder->Open();
    ui->OrderBinding->Fetch();
    // No record means that the number is still free: the order starts with today's date and the
    // first kind of payment. FOrder stays at its end, by which Delete later knows that nothing is
    // stored.
    if (FOrder->Eof()) {
        ui->OrderNo->SetAsInteger(number);
        ui->OrderDate->SetAsDateTime(FromQDateTime(QDate::currentDate()));
        ui->Payment->SetItemIndex(0);
        ui->Payment->Update();
    }

    OpenLines();
    // The grid is emptied and sized before the records go in, so no line of the previous order
    // stays behind.
    ui->Lines->Clear(FLines->RecordCount(), false);
    for (; !FLines->Eof(); FLines->Next())
        ui->LineBinding->Fetch(FLines->RecNo());
    ui->Lines->SetFirstColumn(false);
    // The amounts are not stored with the lines, so they have to be worked out after each load.
    Recalculate();
    // Cleared only now, because the filling above can set it through the fields' signals.
    FChanged = false;
    Tell(FOrder->Eof() ? "新しい受注です。" : "登録済みの受注です。");
}

void OrderForm::OpenLines()
{
    FLines->SQL() = {QString("select * from ORDER_LINES where ORDER_NO = %1 order by LINE_NO").arg(FNumber)};
    FLines->Open();
}

void OrderForm::Save()
{
    // A function key leaves the focus where it is, so what is being typed has not been checked yet.
    // An edit checks it when the focus leaves, but the grid would discard it.
    if (TSDBGrid& lines = *ui->Lines; lines.Focused()) {
        if (!AcceptCell(lines.Col(), lines.Row()) || !lines.FoceMove(lines.Col(), lines.Row()))
            return;
    }
    // Moving the focus makes the field being left check its text. If it refuses, Customer does not
    // get the focus; if it was the order number, another order may have been loaded. In both cases
    // saving would write something other than what the clerk meant.
    const qint64 shown = FNumber;
    ui->Customer->SetFocus();
    if (!ui->Customer->Focused() || FNumber != shown)
        return;
    // An order is nobody's without a customer; the focus is already where the name goes.
    if (ui->Customer->text().trimmed().isEmpty()) {
        Tell("得意先名を入力してください。");
        return;
    }

    const bool saved = InTransaction([this] {
        // The field holds the text GETDATE() only while the statements are written. The guard puts
        // the old text back even when one of them throws.
        const auto restore = qScopeGuard([this, text = ui->Updated->text()] { ui->Updated->setText(text); });
        ui->Updated->setText("GETDATE()");
        Send(*ui->OrderBinding, &TDBFrontEnd::Post);

        // The order's lock covers its lines, so they are simply written anew.
        DeleteStoredLines();
        // Opened again after the deletion, so the line binding no longer sees the old records.
        OpenLines();
        // Row 0 is the heading. Rows left empty are not stored.
        for (int row = 1; row < ui->Lines->RowCount(); ++row) {
            ui->LineBinding->SetRow(row);
            if (!ui->Lines->IsGridNull(row))
                Send(*ui->LineBinding, &TDBFrontEnd::Post);
        }
    });
    if (saved) {
        // The trigger has advanced VERSION, so the form needs the record as it is now for the next
        // save. Tell has to follow, as Load shows a message of its own.
        Load(FNumber);
        Tell("登録しました。");
    }
}

void OrderForm::Delete()
{
    if (FOrder->Eof()) {
        Tell("この受注は登録されていません。");
        return;
    }
    if (!Confirm(QString("受注番号 %1 を削除します。よろしいですか？")
                     .arg(ZeroFilled(FNumber, ui->OrderNo->MaxLength()))))
        return;
    // The order goes first, so that a failure there, such as a lock that no longer matches, ends
    // the work before the lines are touched.
    const bool deleted = InTransaction([this] {
        Send(*ui->OrderBinding, &TDBFrontEnd::Delete);
        DeleteStoredLines();
    });
    if (deleted) {
        StartNew();
        Tell("削除しました。");
    }
}

void OrderForm::DeleteLine()
{
    // The command can be triggered from a header field too, where no line is meant.
    if (!ui->Lines->Focused())
        return;
    ui->Lines->DeleteLine(-1);
    FChanged = true;
    Recalculate();
}

void OrderForm::Send(TDBFrontEnd& binding, bool (TDBFrontEnd::*write)())
{
    FWriter->SQL().clear();
    // The guard reports the statement after the write, and also when the write throws, so a
    // failing statement can be seen as well. Clearing FWriter first keeps an earlier statement
    // from being reported again.
    const auto report = qScopeGuard([this] { Q_EMIT StatementSent(FWriter->SQL().join('\n')); });
    (binding.*write)();
}

void OrderForm::DeleteStoredLines()
{
    FWriter->SQL() = {QString("delete from ORDER_LINES where ORDER_NO = %1").arg(FNumber)};
    // Reported before it runs, so that it is seen even if it fails.
    Q_EMIT StatementSent(FWriter->SQL().first());
    FWriter->ExecSQL();
}

/// Ends the transaction that the order's binding begins. A failure is shown, and leaves nothing behind.
bool OrderForm::InTransaction(const std::function<void()>& work)
{
    try {
        work();
        FConnection->CommitTrans();
        return true;
    } catch (const Exception& error) {
        // The work may fail before the binding has begun a transaction, and then there is nothing
        // to roll back.
        if (FConnection->InTransaction())
            FConnection->RollbackTrans();
        Tell(QString(error.Message()).remove('\r'));
        return false;
    }
}

/// Checks a cell that has changed, and fills in what follows from it.
bool OrderForm::AcceptCell(int col, int row)
{
    TSDBGrid& lines = *ui->Lines;
    // A due date may be left empty. One that is filled in is refused when its value comes out
    // negative.
    if (col == Due && !lines.IsNull(Due, row) && lines.Cell(Due, row)->AsDateTime() < 0) {
        Tell("納期は元号・年・月・日の7桁です。令和7年4月14日は 5070414 と入力します。");
        return false;
    }
    for (const Article& article : Catalogue) {
        // Only a code that differs from the old one fills in the line: a new A100 brings its name
        // and the price 480, while confirming the same code again keeps a name or price that the
        // clerk has altered. An unknown code is accepted and changes neither.
        if (col == Code && lines.Cells(Code, row) == article.Code && lines.OldData() != article.Code) {
            lines.Cell(Name, row)->SetAsString(article.Name);
            lines.Cell(Price, row)->SetAsInteger(article.Price);
        }
    }
    Recalculate();
    return true;
}

void OrderForm::Recalculate()
{
    TSDBGrid& lines = *ui->Lines;
    qint64 total = 0;
    for (int row = 1; row < lines.RowCount(); ++row) {
        // Held in 64 bits, so the product is too. Lines of 3 at 480 and 2 at 980 give 1440 and
        // 1960, and a total of 3400.
        const qint64 quantity = lines.Cell(Quantity, row)->AsInteger();
        const qint64 amount = quantity * lines.Cell(Price, row)->AsInteger();
        lines.Cell(Amount, row)->SetAsString(QString::number(amount));
        total += amount;
    }
    ui->Total->SetAsInteger(total);
    // Comes after the total is set, because the order code contains it.
    ShowCodes();
}

void OrderForm::ShowCodes()
{
    // Taken from FNumber and not from the field, so a number that is still being typed does not
    // show up in the codes.
    const QString number = ZeroFilled(FNumber, ui->OrderNo->MaxLength());
    ui->NumberCode->SetCaption(number);
    ui->OrderCode->SetCaption(
        QStringList{number, ui->OrderDate->text(), ui->Customer->text(), ui->Total->AsString()}.join(','));
}

// An empty message clears the line.
void OrderForm::Tell(const QString& message)
{
    ui->Message->setText(message);
}

#include "moc_OrderForm.cpp"
