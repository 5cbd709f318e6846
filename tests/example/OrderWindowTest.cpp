// The example's window as a clerk meets it: what it says, what it asks before anything is lost, what it
// refuses to save, and how small it may become.

#include "MainWindow.h"
#include "support/Clerk.h"
#include "support/RecordedServices.h"
#include "support/ScratchDrive.h"
#include "support/ScratchServer.h"

#include <kivaro/dirtree/DirectoryView.h>
#include <kivaro/grid/SDBGrid.h>
#include <kivaro/input/SEdit.h>

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

using namespace Kivaro;

namespace {

// Compared word for word with the question that the window asks.
constexpr const char* Discard = "保存していない変更があります。破棄してよろしいですか？";

/// A window on a database of its own, or on the server's, whose questions the test answers.
class Desk
{
public:
    // Takes the place of the window's question: each one is noted in `Asked` and answered at once
    // with `Answer`, so no dialog waits for a click. The handler keeps `this`, so a desk has to
    // stay where it was made.
    explicit Desk(const QString& server = {}) : Window(":memory:", server)
    {
        Window.Orders().Confirm = [this](const QString& question) {
            Asked.append(question);
            return Answer;
        };
    }

    // `name` must be the object name of a TSEdit in the window, as the pointer is used as found.
    TSEdit& Edit(const char* name) const { return *Window.findChild<TSEdit*>(name); }
    TSDBGrid& Lines() const { return *Window.findChild<TSDBGrid*>("Lines"); }
    QString Message() const { return Window.findChild<QLabel*>("Message")->text(); }
    QString Focus() const
    {
        // While a cell is being edited the focus may be in a widget inside the grid, so anything
        // within it counts as "Lines". With no focus at all the name is empty.
        const QWidget* focus = QApplication::focusWidget();
        return Lines().isAncestorOf(focus) ? "Lines" : focus ? focus->objectName() : QString();
    }

    /// Presses Return until the focus is in the control `name`, as a clerk does.
    void Reach(const QString& name)
    {
        // Presses nothing if the focus is already there. The limit of 20 ends the loop when Return
        // never leads to `name`.
        for (int strokes = 0; strokes < 20 && Focus() != name; ++strokes)
            Person.Press(Qt::Key_Return);
        // When this fails it leaves just this helper. The failure is recorded, but the calling
        // test goes on with its next line.
        QCOMPARE(Focus(), name);
    }

    /// Saves order 1 for 山田商事, and leaves the focus in its customer.
    void StoreOrder()
    {
        Reach("Customer");
        Person.Type("山田商事");
        Person.Press(Qt::Key_F9);
        QCOMPARE(Message(), "登録しました。");
        // Tests that type next rely on this: 物産 typed here is added to the name and makes 山田商事物産.
        QCOMPARE(Focus(), "Customer");
    }

    /// Types the number of another order into the order number, and leaves it.
    void OpenOrder(const QString& number)
    {
        Person.Click(Edit("OrderNo"));
        // Selects the old number, so that the typed one replaces it. The line break typed after it
        // is the Return that leaves the field.
        Person.Press(Qt::Key_A, Qt::ControlModifier);
        Person.Type(number + "\n");
    }

    // Members are made in this order and destroyed in reverse: the services are there before the
    // window and outlive it, and the clerk needs a finished window.
    RecordedServices Services;
    MainWindow Window;
    Clerk Person{Window};
    QStringList Asked;
    bool Answer = true;
};

/// Drops the example's tables on the server, which then holds them as the walk-through expects them.
void DropOrders()
{
    {
        // The inner block ends the life of the handle before removeDatabase, which would otherwise
        // warn that the connection is still in use. No host or database is named, so libpq takes
        // them from its environment variables or defaults.
        QSqlDatabase database = QSqlDatabase::addDatabase("QPSQL", "dropping");
        QVERIFY(database.open());
        QVERIFY(QSqlQuery(database).exec("drop table if exists ORDERS, ORDER_LINES"));
    }
    QSqlDatabase::removeDatabase("dropping");
}

/// The widgets that `layout` places, also through the layouts inside it.
QList<QWidget*> Placed(const QLayout& layout)
{
    QList<QWidget*> widgets;
    for (int i = 0; i < layout.count(); ++i) {
        // An item holds a widget, a layout or just space. Hidden widgets and spaces are passed
        // over, as they can crowd nothing.
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() && item->widget()->isVisible())
            widgets.append(item->widget());
        else if (item->layout())
            widgets += Placed(*item->layout());
    }
    return widgets;
}

/// What is wrong with the places of the widgets in `page`: one that is squeezed below the size it needs,
/// sticks out of its parent, or lies over another.
QStringList Crowding(const QWidget& page)
{
    QStringList faults;
    // Checks the page and everything below it, one layout at a time. Widgets of one layout share a
    // parent, so their geometries have the same origin and can be compared directly.
    QList<const QWidget*> parents{&page};
    parents += page.findChildren<const QWidget*>();
    for (const QWidget* parent : parents) {
        if (!parent->layout() || !parent->isVisible())
            continue;
        const QList<QWidget*> widgets = Placed(*parent->layout());
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            const QWidget& widget = *widgets[i];
            const QString name =
                widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
            // Takes the larger value in each direction: a hint of 80x20 and a minimum of 100x10
            // need 100x20.
            const QSize needed = widget.minimumSizeHint().expandedTo(widget.minimumSize());
            if (widget.width() < needed.width() || widget.height() < needed.height())
                faults << QString("%1 is %2x%3, below %4x%5")
                              .arg(name)
                              .arg(widget.width())
                              .arg(widget.height())
                              .arg(needed.width())
                              .arg(needed.height());
            if (!parent->rect().contains(widget.geometry()))
                faults << name + " sticks out of " + parent->objectName();
            // Starting at `i` + 1 compares each pair once and no widget with itself. Widgets that
            // merely touch do not intersect.
            for (qsizetype j = i + 1; j < widgets.size(); ++j) {
                if (widget.geometry().intersects(widgets[j]->geometry()))
                    faults << name + " lies over " + widgets[j]->objectName();
            }
        }
    }
    return faults;
}

/// The field of a form layout in `page` whose label reads `label`.
int TabTitled(const QTabWidget& tabs, const QString& title)
{
    for (int index = 0; index < tabs.count(); ++index) {
        if (tabs.tabText(index) == title)
            return index;
    }
    // Ends the whole test program, so no value has to be returned for a title that is not there.
    qFatal("No tab is titled %s", qUtf8Printable(title));
}

// Goes through the form layouts row by row and returns the field beside the first label with this
// text. `Field` must be a class that the widget really has, as the result of the cast is used
// unchecked.
template <class Field>
Field& FieldLabelled(const QWidget& page, const QString& label)
{
    for (const QFormLayout* form : page.findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            const auto* text = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            if (text && text->text() == label)
                return *qobject_cast<Field*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
        }
    }
    qFatal("No field is labelled %s", qPrintable(label));
}

/// The colour that covers most of a control.
QColor Face(QWidget& control)
{
    // Draws the control into a picture and counts its pixels by colour. The background outnumbers
    // text and frame, so the most frequent colour stands for the face. The control must have a
    // size, or there is no pixel to choose from.
    const QImage picture = control.grab().toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const auto most = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return QColor::fromRgb(most->first);
}

} // namespace

class OrderWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saysWhatItShows()
    {
        Desk desk;
        QCOMPARE(desk.Message(), "新しい受注です。");
        QCOMPARE(desk.Focus(), "OrderNo");
        desk.StoreOrder();

        desk.Person.Press(Qt::Key_F2);
        QCOMPARE(desk.Message(), "新しい受注です。");
        QCOMPARE(desk.Focus(), "OrderNo");
        // Order 1 is now taken, so the new one gets 2.
        QCOMPARE(desk.Edit("OrderNo").AsInteger(), 2);
        desk.OpenOrder("1");
        QCOMPARE(desk.Message(), "登録済みの受注です。");
        QCOMPARE(desk.Asked, QStringList());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addRow("yes") << true;
        QTest::addRow("no") << false;
    }

    void deleteAsksFirst()
    {
        QFETCH(bool, answer);
        Desk desk;
        // Nothing is stored under this number yet, so F8 just says so and asks nothing.
        desk.Person.Press(Qt::Key_F8);
        QCOMPARE(desk.Message(), "この受注は登録されていません。");
        QCOMPARE(desk.Asked, QStringList());

        desk.StoreOrder();
        desk.Answer = answer;
        desk.Person.Press(Qt::Key_F8);
        QCOMPARE(desk.Asked, QStringList{"受注番号 000001 を削除します。よろしいですか？"});
        // After a "no" the message of the last save is still there, which shows that nothing else
        // happened.
        QCOMPARE(desk.Message(), answer ? "削除しました。" : "登録しました。");
        QCOMPARE(desk.Edit("Customer").text(), answer ? "" : "山田商事");

        // The next new order takes the first free number.
        desk.Person.Press(Qt::Key_F2);
        QCOMPARE(desk.Edit("OrderNo").AsInteger(), answer ? 1 : 2);
        // The one question is that of the deletion. F2 added none, as neither answer leaves
        // unsaved changes.
        QCOMPARE(desk.Asked.size(), 1);
    }

    void discardingAsksFirst_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("answer");
        // Makes 3 x (1 + 4 x 2) = 27 rows. Where nothing changed the answer is "no", so a needless
        // question would also stop the command.
        for (const char* command : {"F2", "another order", "close"}) {
            QTest::addRow("nothing changed, %s", command) << "" << command << false;
            for (const char* change : {"typing", "a field left", "a line", "the payment"}) {
                QTest::addRow("%s, %s, yes", change, command) << change << command << true;
                QTest::addRow("%s, %s, no", change, command) << change << command << false;
            }
        }
    }

    void discardingAsksFirst()
    {
        QFETCH(QString, change);
        QFETCH(QString, command);
        QFETCH(bool, answer);
        Desk desk;
        desk.StoreOrder();
        desk.Answer = answer;
        TSEdit& customer = desk.Edit("Customer");
        const auto* payment = desk.Window.findChild<TSComboBox*>("Payment");
        const QString paid = payment->Text();

        if (change == "typing" || change == "a field left") {
            // Without the Return the text is still being typed in a field that has not been left.
            // That must count as a change too.
            desk.Person.Type("物産");
            if (change == "a field left")
                desk.Person.Type("\n");
        } else if (change == "a line") {
            desk.Reach("Lines");
            desk.Person.Type("a100\n");
        } else if (change == "the payment") {
            // The click gives the box the focus and opens its list. The list is closed again so
            // that the next key goes to the box itself.
            desk.Person.Click(*payment);
            QApplication::activePopupWidget()->close();
            desk.Person.Press(Qt::Key_Down, Qt::ShiftModifier);
            // Makes sure that the key did change the payment. Otherwise the row would test an
            // unchanged order.
            QVERIFY(payment->Text() != paid);
        }

        if (command == "F2")
            desk.Person.Press(Qt::Key_F2);
        else if (command == "another order")
            desk.OpenOrder("2");
        else
            desk.Window.close();

        // With nothing changed the command goes through whatever the answer is.
        const bool discarded = change.isEmpty() || answer;
        QCOMPARE(desk.Asked, change.isEmpty() ? QStringList() : QStringList{Discard});
        if (command == "close") {
            QCOMPARE(desk.Window.isVisible(), !discarded);
        } else {
            // F2 and the typed 2 both lead to order 2, which is not stored and so is new. After a
            // "no" the field reads 1 again, even where 2 had been typed into it.
            QCOMPARE(desk.Edit("OrderNo").AsInteger(), discarded ? 2 : 1);
            if (discarded)
                QCOMPARE(desk.Message(), "新しい受注です。");
        }
        // After a "no" every entry must still be there. A closed window keeps its contents, so
        // they can be compared after a "yes" as well.
        if (command == "close" || !discarded) {
            const bool typed = change == "typing" || change == "a field left";
            QCOMPARE(customer.text(), typed ? "山田商事物産" : "山田商事");
            QCOMPARE(desk.Lines().Cells(1, 1), change == "a line" ? "A100" : "");
            QCOMPARE(payment->Text() != paid, change == "the payment");
        }
        if (command == "another order" && !discarded)
            QCOMPARE(desk.Focus(), "OrderNo");
    }

    void aPhoneNumberFollowsAJapaneseName_data()
    {
        QTest::addColumn<bool>("inputMethodOn");
        QTest::addRow("input method left on") << true;
        QTest::addRow("input method off") << false;
    }

    /// A clerk types a name through the input method, and goes on with Return, typing as fast as she can.
    void aPhoneNumberFollowsAJapaneseName()
    {
        QFETCH(bool, inputMethodOn);
        Desk desk;
        desk.Reach("Customer");
        desk.Person.Compose("やまだ");
        desk.Person.Commit("山田");
        QCOMPARE(desk.Edit("Kana").text(), "ﾔﾏﾀﾞ");

        // The reading is in place, so Return goes on from it at once.
        const QString keys = "\n\n03\n12345678";
        // Two Returns lead over the reading to the first phone field. 03 and Return fill it, 1234
        // fills the second, which moves on by itself, and 5678 fills the third, which goes on to
        // the remarks.
        inputMethodOn ? desk.Person.RollWithInputMethod(keys) : desk.Person.Roll(keys);
        // None of the quick keys may have landed in the reading.
        QCOMPARE(desk.Edit("Kana").text(), "ﾔﾏﾀﾞ");
        const QStringList phone{desk.Edit("Phone1").text(), desk.Edit("Phone2").text(),
                                desk.Edit("Phone3").text()};
        QCOMPARE(phone, (QStringList{"03", "1234", "5678"}));
        QCOMPARE(desk.Focus(), "Remarks");
        // The remarks let the input method in again.
        desk.Person.Compose("しきゅう");
        desk.Person.Commit("至急");
        QCOMPARE(desk.Edit("Remarks").text(), "至急");
    }

    void savesOnlyWithACustomer_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<bool>("saved");
        QTest::addRow("none") << "" << false;
        QTest::addRow("blanks") << "  " << false;
        QTest::addRow("a full-width blank") << "　" << false;
        QTest::addRow("a name") << "山田商事" << true;
    }

    /// F9 anywhere in the form, here in the remarks.
    void savesOnlyWithACustomer()
    {
        QFETCH(QString, customer);
        QFETCH(bool, saved);
        Desk desk;
        desk.Reach("Customer");
        desk.Person.Type(customer);
        desk.Reach("Remarks");
        desk.Person.Press(Qt::Key_F9);

        QCOMPARE(desk.Message(), saved ? "登録しました。" : "得意先名を入力してください。");
        // Both outcomes end in the customer: a refused save goes there for the name to be entered,
        // a good one returns there from the remarks.
        QCOMPARE(desk.Focus(), "Customer");
        desk.Person.Press(Qt::Key_F2);
        // The next free number tells whether order 1 was really stored: 2 if it was, 1 if not.
        QCOMPARE(desk.Edit("OrderNo").AsInteger(), saved ? 2 : 1);
    }

    void savesAfterTheServerRestarts_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addRow("QPSQL") << "QPSQL:";
        QTest::addRow("QODBC") << "QODBC:Driver={PostgreSQL Unicode}";
    }

    /// The window stays open while the server restarts, or crashes and comes back.
    void savesAfterTheServerRestarts()
    {
        QFETCH(QString, server);
        if (qEnvironmentVariableIsEmpty("KIVARO_SCRATCH_SERVER"))
            QSKIP("This needs the server of tests/support/postgres-server.");
        // Clears what an interrupted run may have left, as the test counts on order 1 being free.
        DropOrders();
        // Runs on every way out, also when a comparison fails and returns early. It is declared
        // before the desk, so the tables go after the window has been destroyed.
        const auto dropAtLast = qScopeGuard(DropOrders);
        Desk desk(server);
        desk.StoreOrder();

        QCOMPARE(RestartServer(), "");
        desk.Person.Type("物産");
        desk.Person.Press(Qt::Key_F9);
        // The connection opened before the restart is gone, so the save succeeds only if the
        // program connects anew.
        QCOMPARE(desk.Message(), "登録しました。");

        QCOMPARE(RestartServer(true), "");
        desk.Person.Press(Qt::Key_F2);
        QCOMPARE(desk.Message(), "新しい受注です。");
        QCOMPARE(desk.Edit("OrderNo").AsInteger(), 2);
        desk.OpenOrder("1");
        QCOMPARE(desk.Message(), "登録済みの受注です。");
        // The name comes back from the server with the part that was added after the first
        // restart, so that save did arrive.
        QCOMPARE(desk.Edit("Customer").text(), "山田商事物産");
    }

    void keepsItsPartsApartWhenSmall()
    {
        Desk desk;
        const QSize smallest = desk.Window.minimumSize();
        QVERIFY(smallest.width() > 0 && smallest.height() > 0);
        QVERIFY(smallest.width() <= 1024 && smallest.height() <= 720);
        // Qt does not let a window become smaller than its minimum, so this gives the smallest
        // size.
        desk.Window.resize(1, 1);
        QCOMPARE(desk.Window.size(), smallest);
        for (int page = 0; page < desk.Window.count(); ++page) {
            // A page that is not shown has no visible widgets, and `Crowding` would find nothing
            // to check. The events are processed so that the layout has its final places before it
            // is measured.
            desk.Window.setCurrentIndex(page);
            QCoreApplication::processEvents();
            QCOMPARE(Crowding(*desk.Window.widget(page)), QStringList());
        }
    }

    /// Listing other drives builds the tree anew; the folder it showed is shown again, under its new name.
    void theFolderPageShowsItsFolderAgainWhenOtherDrivesAreListed()
    {
        ScratchDrive drive({"tmp/work/"});
        drive.Mount("c/tmp", Platform::TDriveKind::RamDisk);
        Desk desk;
        desk.Window.setCurrentIndex(TabTitled(desk.Window, "フォルダー"));
        const QWidget& page = *desk.Window.currentWidget();
        const auto& tree = *page.findChild<TDirectoryView*>();
        desk.Person.Click(FieldLabelled<QLineEdit>(page, "フォルダー"));
        desk.Person.Type("C:\\tmp\\work\n");
        QCOMPARE(tree.Directory(), "C:\\tmp\\work\\");

        const QList<QCheckBox*> checks = page.findChildren<QCheckBox*>();
        const QCheckBox& ramDisks = **std::ranges::find(checks, "RAM ディスク", &QCheckBox::text);
        // The first click gives the RAM disk mounted at c/tmp a letter of its own, so C:\tmp\work
        // becomes D:\work. The second click takes the letter away again.
        for (const char* shown : {"D:\\work\\", "C:\\tmp\\work\\"}) {
            desk.Person.Click(ramDisks);
            QCOMPARE(tree.Directory(), shown);
            QCOMPARE(tree.Selected()->Text(), "work");
        }
    }

    /// A clerk must see where the next key goes, in a combo box as well as in an edit.
    void showsTheFocusedComboBox()
    {
        Desk desk;
        TSEdit& number = desk.Edit("OrderNo");
        auto& payment = *desk.Window.findChild<TSComboBox*>("Payment");
        // These colours are taken before the focus moves: it is still in the order number, so the
        // customer and the payment show their plain faces.
        const QColor plainEdit = Face(desk.Edit("Customer"));
        const QColor focusedEdit = Face(number);
        const QColor plainBox = Face(payment);
        // If both were alike, the comparisons below would prove nothing.
        QVERIFY(focusedEdit != plainEdit);

        desk.Reach("Payment");
        QCOMPARE(Face(payment), focusedEdit);
        QCOMPARE(Face(number), plainEdit);
        desk.Person.Type("\n");
        QCOMPARE(Face(payment), plainBox);
    }
};

QTEST_MAIN(OrderWindowTest)
#include "OrderWindowTest.moc"
