// A clerk types into the example through a real input method, fcitx5 with mozc, on an X server. The
// launcher input-method-session starts both; xdotool presses the keys, so they pass through the input
// method as a keyboard's would.

#include "MainWindow.h"
#include "support/Clerk.h"

#include <kivaro/grid/SDBGrid.h>
#include <kivaro/input/SEdit.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>

using namespace Kivaro;

namespace {

constexpr int Patience = 15000;

/// Runs a tool of the X session, and says what went wrong when it failed.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(Patience) || process.exitCode() != 0)
        return program + ' ' + arguments.join(' ') + ": " + process.readAllStandardError();
    return {};
}

/// Presses the keys of the X server, which the input method sees first.
QString Keys(const QStringList& arguments)
{
    return Run("xdotool", arguments);
}

/// What the input method says of the widget that has the focus: 2 when it composes.
QString InputMethodState()
{
    QProcess remote;
    remote.start("fcitx5-remote", {});
    remote.waitForFinished(Patience);
    return remote.readAllStandardOutput().trimmed() + remote.readAllStandardError().trimmed();
}

/// Turns the input method on for the focus widget. Qt makes its input context only after the focus has
/// arrived, so the request is repeated until it takes.
QString TurnInputMethodOn()
{
    QString failure;
    const bool on = QTest::qWaitFor(
        [&] {
            failure = Run("fcitx5-remote", {"-o"});
            return failure.isEmpty() && InputMethodState() == "2";
        },
        Patience);
    return on ? QString() : "the input method did not come on: " + failure + InputMethodState();
}

/// Clicks the customer, turns the input method on and converts "yamada" into 山田, which the clerk takes with
/// Return. The input method stays on.
QString TypeAJapaneseName(Clerk& clerk, TSEdit& customer)
{
    clerk.Click(customer);
    if (!QTest::qWaitFor([&customer] { return QGuiApplication::focusObject() == &customer; }, Patience))
        return "the customer did not get the focus";
    if (QString failure = TurnInputMethodOn(); !failure.isEmpty())
        return failure;
    for (const QStringList& keys :
         {QStringList{"type", "--delay", "20", "yamada"}, {"key", "space"}, {"key", "Return"}}) {
        if (QString failure = Keys(keys); !failure.isEmpty())
            return failure;
    }
    const bool converted = QTest::qWaitFor([&customer] { return customer.text() == "山田"; }, Patience);
    return converted ? QString() : "the customer reads " + customer.text();
}

/// The texts that the input method commits to the program, in their order.
class Commits : public QObject
{
public:
    Commits() { qApp->installEventFilter(this); }

    QStringList Texts;

protected:
    bool eventFilter(QObject* /*receiver*/, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod) {
            if (const QString text = static_cast<QInputMethodEvent*>(event)->commitString(); !text.isEmpty())
                Texts.append(text);
        }
        return false;
    }
};

/// An edit and a grid column of one value type, both open to the input method.
struct TypedFields : QWidget {
    TypedFields(TNumericType type, TSNumericType columnType)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(&Edit);
        layout->addWidget(&Grid);
        resize(400, 240);

        Edit.SetNumericType(type);
        Edit.SetfpLength(2);
        Edit.SetMaxValue(999);
        Edit.SetMinValue(-999);
        Edit.SetImeMode(Platform::imHira);

        Grid.SetColCount(2);
        Grid.SetRowCount(3);
        TGridColumn& column = Column();
        column.SetNumericType(columnType);
        column.SetfpLength(2);
        column.SetMaxValue(999);
        column.SetMinValue(-999);
        column.SetImeMode(Platform::imHira);
    }

    TGridColumn& Column() const { return *Grid.GridColumns()->Items(1); }

    TSEdit Edit{this};
    TSDBGrid Grid{this};
};

} // namespace

class RealInputMethodTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != "xcb" || qEnvironmentVariable("QT_IM_MODULE") != "fcitx")
            QFAIL("Run by input-method-session, which starts the X server and the input method");
    }

    void aNameIsConvertedAndItsReadingKept()
    {
        MainWindow window(":memory:");
        Clerk clerk(window);
        QCOMPARE(TypeAJapaneseName(clerk, *window.findChild<TSEdit*>("Customer")), "");
        QCOMPARE(window.findChild<TSEdit*>("Kana")->text(), "ﾔﾏﾀﾞ");
    }

    void aFieldThatClosesTheInputMethodGetsTheKeysAsTyped()
    {
        MainWindow window(":memory:");
        Clerk clerk(window);
        auto* customer = window.findChild<TSEdit*>("Customer");
        clerk.Click(*customer);
        QCOMPARE(TurnInputMethodOn(), "");
        customer->SetImeMode(Platform::imClose);
        QCOMPARE(Keys({"type", "--delay", "20", "ka"}), "");
        // Composed, "ka" would wait as か for a conversion.
        QTRY_COMPARE_WITH_TIMEOUT(customer->text(), "ka", Patience);
    }

    void aGridColumnLeftAtItsDefaultGetsTheKeysAsTyped()
    {
        MainWindow window(":memory:");
        Clerk clerk(window);
        auto& lines = *window.findChild<TSDBGrid*>("Lines");
        constexpr int code = 1;
        constexpr int name = 2;
        clerk.Click(*lines.viewport(), lines.CellRect(name, 1).ToQRect().center());
        QTRY_VERIFY(lines.Focused());
        QCOMPARE(TurnInputMethodOn(), "");
        // The code column keeps the default ImeMode, which closes the input method.
        clerk.Press(Qt::Key_Left);
        QCOMPARE(lines.Col(), code);
        QCOMPARE(Keys({"type", "--delay", "20", "ka"}), "");
        QTRY_COMPARE_WITH_TIMEOUT(lines.InplaceEditor()->text(), "KA", Patience);
    }

    void aFullWidthDigitGoesIntoAGridNumber()
    {
        MainWindow window(":memory:");
        Clerk clerk(window);
        auto& lines = *window.findChild<TSDBGrid*>("Lines");
        constexpr int quantity = 3;
        // The column lets the input method in, and the clerk has left it on.
        lines.GridColumns()->Items(quantity)->SetImeMode(Platform::imOpen);
        clerk.Click(*lines.viewport(), lines.CellRect(quantity, 1).ToQRect().center());
        QTRY_VERIFY(lines.Focused());
        QCOMPARE(TurnInputMethodOn(), "");

        const Commits commits;
        QCOMPARE(Keys({"type", "5"}), "");
        QCOMPARE(Keys({"key", "Return"}), "");
        QTRY_VERIFY_WITH_TIMEOUT(lines.EditorMode() && lines.InplaceEditor()->text() == "5", Patience);
        // The digit came through the input method, full width, and not straight from the keyboard.
        QCOMPARE(commits.Texts, QStringList{"５"});
        clerk.Press(Qt::Key_Return);
        QCOMPARE(lines.Cells(quantity, 1), "5");
    }

    /// The clerk leaves the input method on after a name, and goes on with Return to the phone number.
    void aPhoneNumberAfterAJapaneseNameArrivesAsTyped()
    {
        MainWindow window(":memory:");
        Clerk clerk(window);
        const auto field = [&window](const char* name) { return window.findChild<TSEdit*>(name); };
        QCOMPARE(TypeAJapaneseName(clerk, *field("Customer")), "");

        // Return goes on from the reading that the name left, at once.
        QCOMPARE(Keys({"key", "Return"}), "");
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusObject(), field("Kana"), Patience);
        QCOMPARE(Keys({"key", "Return"}), "");
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusObject(), field("Phone1"), Patience);

        const Commits commits;
        QCOMPARE(Keys({"type", "--delay", "20", "03"}), "");
        QCOMPARE(Keys({"key", "Return"}), "");
        QCOMPARE(Keys({"type", "--delay", "20", "12345678"}), "");
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusObject(), field("Remarks"), Patience);
        const QStringList phone{field("Phone1")->text(), field("Phone2")->text(), field("Phone3")->text()};
        QCOMPARE(phone, (QStringList{"03", "1234", "5678"}));
        QCOMPARE(commits.Texts, QStringList());
        QCOMPARE(field("Kana")->text(), "ﾔﾏﾀﾞ");
        QCOMPARE(field("Remarks")->text(), "");
    }

    /// The middle button pastes the X server's selection, which only a real X session has.
    void theMiddleButtonPastesTheSelectionIntoANumber()
    {
        TypedFields form(ntInteger, ntgInteger);
        Clerk clerk(form);
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        clerk.Click(form.Edit, {form.Edit.width() - 4, form.Edit.height() / 2});
        QCOMPARE(form.Edit.text(), "0");
        QGuiApplication::clipboard()->setText("-5\n6", QClipboard::Selection);
        clerk.Click(form.Edit, {form.Edit.width() - 4, form.Edit.height() / 2}, Qt::MiddleButton);
        QCOMPARE(form.Edit.text(), "-5");
    }

    void signsAndSeparatorsKeepTheirMeaningInHiragana_data()
    {
        QTest::addColumn<TNumericType>("type");
        QTest::addColumn<TSNumericType>("columnType");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("value");
        QTest::newRow("integer") << ntInteger << ntgInteger << "-45"
                                 << "-45";
        QTest::newRow("decimal") << ntExtend << ntgExtend << "-12.5"
                                 << "-12.50";
        QTest::newRow("date") << ntDateymd << ntgDateymd << "2024/4/5"
                              << "2024/04/05";
        QTest::newRow("time") << ntTimehm << ntgTimehm << "12:30"
                              << "12:30";
    }

    void signsAndSeparatorsKeepTheirMeaningInHiragana()
    {
        QFETCH(TNumericType, type);
        QFETCH(TSNumericType, columnType);
        QFETCH(QString, keys);
        TypedFields form(type, columnType);
        Clerk clerk(form);
        const Commits commits;

        clerk.Click(form.Edit);
        QTRY_COMPARE(QGuiApplication::focusObject(), &form.Edit);
        QCOMPARE(TurnInputMethodOn(), "");
        QCOMPARE(Keys({"type", "--delay", "20", "--", keys}), "");
        QCOMPARE(Keys({"key", "Return"}), "");
        QTRY_VERIFY_WITH_TIMEOUT(!commits.Texts.isEmpty(), Patience);
        QCOMPARE(form.Edit.text(), keys);
        clerk.Click(*form.Grid.viewport(), form.Grid.CellRect(1, 1).ToQRect().center());
        QTRY_VERIFY(form.Grid.Focused());
        QTEST(form.Edit.text(), "value");

        QCOMPARE(TurnInputMethodOn(), "");
        QCOMPARE(Keys({"type", "--delay", "20", "--", keys}), "");
        QCOMPARE(Keys({"key", "Return"}), "");
        QTRY_VERIFY_WITH_TIMEOUT(commits.Texts.size() == 2, Patience);
        QCOMPARE(form.Grid.InplaceEditor()->text(), keys);
        clerk.Press(Qt::Key_Return);
        QTEST(form.Grid.Cells(1, 1), "value");
    }
};

QTEST_MAIN(RealInputMethodTest)
#include "RealInputMethodTest.moc"
