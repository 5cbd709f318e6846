// Random input against the example, for the sanitizers to watch. For a long run:
//   KIVARO_MONKEY_SEEDS=50 KIVARO_MONKEY_STEPS=20000 ./test -R 'MonkeyTest$'
// KIVARO_MONKEY_SEEDS is a count or a range such as 51-100. The long runs that CI makes are the tests
// labelled "long": KIVARO_LONG_TESTS=1 ./test -L long

#include "MainWindow.h"
#include "support/Clerk.h"
#include "support/RecordedServices.h"
#include "ui_OrderForm.h"

#include <kivaro/shared/Globals.h>
#include <kivaro/shared/PFault.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <random>

using namespace Kivaro;

namespace {

// A variable that is set but holds no integer counts as 0, not as `fallback`.
int Setting(const char* name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

// Popups can lie on top of each other. Closing the active one uncovers the one below, so this goes
// on until none is left.
void ClosePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Draws its actions from one seeded generator. The tests' handlers and answers draw from it too,
// through `OneIn` and `Harm`, so one more draw anywhere shifts all that follow and gives an old
// seed another run.
class Monkey
{
public:
    Monkey(QWidget& window, unsigned seed) : FWindow(window), FClerk(window), FRandom(seed) {}

    /// Widgets that `Act` may hide, disable and delete.
    QList<QPointer<QWidget>> Victims;

    bool OneIn(int chances) { return Below(chances) == 0; }

    // One throw shares out 100 chances: 40 for a key press, 22 for typing, 4 for holding a key, 4
    // for releasing one, 5 for pasting, 7 for the input method, 14 for the mouse, 1 for a new size
    // and 3 for harm. The text of 300 nines is typed as 12 but pasted whole.
    void Act()
    {
        const int dice = Below(100);
        if (dice < 40)
            FClerk.Press(Pick(Keys), OneIn(4) ? Pick(Modifiers) : Qt::NoModifier);
        else if (dice < 62)
            FClerk.Type(Pick(Texts).left(12));
        else if (dice < 66)
            FClerk.Hold(Pick(Keys));
        else if (dice < 70)
            FClerk.Release(Pick(Keys));
        else if (dice < 75)
            FClerk.Paste(Pick(Texts));
        else if (dice < 82)
            UseInputMethod();
        else if (dice < 96)
            UseMouse();
        else if (dice < 97)
            FWindow.resize(1 + Below(1200), 1 + Below(800));
        else
            Harm();
        // The test platform does not hand the activation back when a popup closes.
        if (!QApplication::activePopupWidget() && QApplication::activeWindow() != &FWindow)
            FWindow.activateWindow();
        QCoreApplication::processEvents();
        // processEvents alone leaves what was given to deleteLater waiting, so this destroys it
        // before the next step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Does something to a victim that neither is nor holds `spared`.
    void Harm(const QObject* spared = nullptr)
    {
        // Deleted victims stay in the list. Their QPointer reads null, and such a pick does
        // nothing.
        QWidget* victim = Victims.isEmpty() ? nullptr : Pick(Victims);
        // isAncestorOf is also true of the widget itself, so this covers both "is" and "holds".
        // Without `spared` the cast gives null, isAncestorOf is false and nothing is spared.
        if (!victim || victim->isAncestorOf(qobject_cast<const QWidget*>(spared)))
            return;
        // One harm in 12 deletes. The rest hide or disable in one case of 4 and otherwise show or
        // enable, so what was taken away tends to come back and the form stays usable.
        if (OneIn(12))
            delete victim;
        else if (OneIn(2))
            victim->setVisible(!OneIn(4));
        else
            victim->setEnabled(!OneIn(4));
    }

private:
    // Return stands here three times among 24 entries, so one pick in 8 is Return.
    static inline const QList<Qt::Key> Keys{
        Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab,  Qt::Key_Backtab,   Qt::Key_Left,
        Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Home, Qt::Key_End,       Qt::Key_PageUp,
        Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Space,  Qt::Key_F2,   Qt::Key_Backspace, Qt::Key_PageDown,
        Qt::Key_F4,     Qt::Key_F8,     Qt::Key_F9,     Qt::Key_A,    Qt::Key_X,         Qt::Key_Z};
    static inline const QList<Qt::KeyboardModifier> Modifiers{Qt::ShiftModifier, Qt::ControlModifier,
                                                              Qt::AltModifier};
    static inline const QStringList Texts{"1",
                                          "7",
                                          "0",
                                          "-",
                                          ".",
                                          "12",
                                          "-3.5",
                                          "a100",
                                          "2025/4/7",
                                          "2025.2.31",
                                          "'--;",
                                          "5070414",
                                          "やまだ",
                                          "𠮷田",
                                          "ｱｲｳ\"\\",
                                          "1\n2",
                                          "",
                                          "1E400",
                                          QString(300, '9')};

    // Gives 0 to `limit` - 1, and `limit` must be above 0. The standard fixes the numbers of
    // mt19937, and the plain remainder adds nothing that differs between libraries.
    int Below(int limit) { return static_cast<int>(FRandom() % static_cast<unsigned>(limit)); }

    template <class T>
    T Pick(const QList<T>& choices)
    {
        return choices[Below(static_cast<int>(choices.size()))];
    }

    QPoint Somewhere() { return {Below(FWindow.width()), Below(FWindow.height())}; }

    void UseInputMethod()
    {
        if (!QGuiApplication::focusObject())
            return;
        if (OneIn(2))
            FClerk.Compose(Pick(Texts));
        else
            FClerk.Commit(Pick(Texts));
    }

    void UseMouse()
    {
        // The test platform does not close a popup when the click goes to the window behind it.
        ClosePopups();
        // Some context menus block until they are closed.
        QTimer watchdog;
        // The timer repeats and also fires in the event loop of a blocking menu, so a menu that
        // opens later than the first 50 ms is closed as well.
        watchdog.callOnTimeout(ClosePopups);
        watchdog.start(50);

        QWindow* window = FWindow.windowHandle();
        const QPoint at = Somewhere();
        // One turn in 6 is a double click, 5/6 x 1/5 = another 1 in 6 is a drag, and the other 4
        // in 6 are single clicks.
        if (OneIn(6)) {
            QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        } else if (OneIn(5)) {
            const QPoint to = Somewhere();
            QTest::mousePress(window, Qt::LeftButton, {}, at);
            QTest::mouseMove(window, to);
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        } else {
            FClerk.Click(FWindow, at, OneIn(15) ? Qt::RightButton : Qt::LeftButton);
        }
    }

    QWidget& FWindow;
    Clerk FClerk;
    std::mt19937 FRandom;
};

/// Whatever has happened, the entered control is one that has the focus.
bool EnteredControlHasFocus()
{
    // With no entered control there is nothing to check. The focus widget is asked of the
    // control's own window, so the rule holds while that window is inactive too. A control also
    // passes when the focus is in a widget inside it, such as an editor in a grid.
    return !ApplicationComponent ||
           ApplicationComponent->isAncestorOf(ApplicationComponent->window()->focusWidget());
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

    static void Seeds()
    {
        QTest::addColumn<unsigned>("seed");
        // "2" gives the seeds 1 and 2, as a lone number is the last seed and the first is then 1.
        // "51-100" gives 51 to 100.
        const QStringList range = qEnvironmentVariable("KIVARO_MONKEY_SEEDS", "2").split('-');
        const unsigned first = range.size() > 1 ? range.first().toUInt() : 1;
        for (unsigned seed = first; seed <= range.last().toUInt(); ++seed)
            QTest::addRow("seed %u", seed) << seed;
    }

    const int FSteps = Setting("KIVARO_MONKEY_STEPS", 1500);

private Q_SLOTS:
    void application_data() { Seeds(); }

    void application()
    {
        QFETCH(unsigned, seed);
        RecordedServices services;
        MainWindow window(":memory:");
        Monkey monkey(window, seed);
        window.Orders().Confirm = [&monkey](const QString&) { return monkey.OneIn(2); };
        // Only what the form's own code does not hold on to.
        static const QRegularExpression expendable("^Phone|Caption$|Button$|^Title|^Rule$");
        // `^Title` matches TitleBar too, which the loop therefore leaves out by name.
        for (QWidget* widget : window.Orders().findChildren<QWidget*>(expendable)) {
            if (widget->objectName() != "TitleBar")
                monkey.Victims.append(widget);
        }

        for (int step = 0; step < FSteps; ++step) {
            // About 25 times in 1500 steps the page changes: two times in three to the first page,
            // otherwise to any page, by the step number.
            if (monkey.OneIn(60))
                window.setCurrentIndex(monkey.OneIn(3) ? step % window.count() : 0);
            monkey.Act();
            QVERIFY2(EnteredControlHasFocus(), qPrintable(QString("step %1").arg(step)));
        }
        QCOMPARE(services.Exceptions, QStringList());
    }

    void hostileHandlers_data() { Seeds(); }

    /// The example's form without its code, so that any control may go, also from inside an event.
    void hostileHandlers()
    {
        QFETCH(unsigned, seed);
        RecordedServices services;
        QWidget window;
        Ui::OrderForm ui;
        ui.setupUi(&window);
        Monkey monkey(window, seed);
        SetMvChain(&window, 8, 8);
        ui.Remarks->SetmvRight(ui.Lines);
        for (QWidget* widget : Platform::ComponentsOf(&window)) {
            if (widget->inherits("Kivaro::TSEdit") || widget == ui.Payment || widget == ui.Lines)
                monkey.Victims.append(widget);
        }

        // Declared after the window and the monkey, so it is destroyed before them. That cuts the
        // connections, and no handler uses the monkey while the window is being taken down.
        QObject handlers;
        // The sender is passed on as the one to spare, since it is still inside its own event. Its
        // neighbours may go.
        const auto misbehave = [&monkey](QObject* sender) {
            if (monkey.OneIn(10))
                monkey.Harm(sender);
            if (monkey.OneIn(40))
                throw PFault("thrown by a handler");
        };
        // Connects one handler to every signal listed. It takes just the sender, and Qt drops the
        // arguments that a signal has beyond that.
        const auto attach = [&](auto* control, auto... events) {
            (connect(control, events, &handlers, misbehave), ...);
        };
        for (TSEdit* edit : window.findChildren<TSEdit*>()) {
            attach(edit, &TSEdit::OnEnter, &TSEdit::OnExit, &TSEdit::OnEditError, &TSEdit::OnModified,
                   &TSEdit::OnMove, &TSEdit::OnKeyDown, &TSEdit::OnKeyUp, &TSEdit::OnChange);
            connect(edit, &TSEdit::OnModifyEx, &handlers,
                    [&monkey](QObject*, bool& accept) { accept = !monkey.OneIn(5); });
        }
        attach(ui.Payment, &TSComboBox::OnEnter, &TSComboBox::OnExit, &TSComboBox::OnClick,
               &TSComboBox::OnDropDown);
        attach(ui.Lines, &TSDBGrid::OnEnter, &TSDBGrid::OnExit, &TSDBGrid::OnModified, &TSDBGrid::OnChanged,
               &TSDBGrid::OnOutOfCells, &TSDBGrid::OnAutoAppended, &TSDBGrid::OnEditError);
        // Besides refusing one cell in 8, this sometimes sets the row count to 2 or 40 while the
        // grid is still asking, so the row it asked about may be gone when the handler returns.
        connect(ui.Lines, &TSDBGrid::OnSelectCell, &handlers, [&](QObject*, int, int, bool& canSelect) {
            canSelect = !monkey.OneIn(8);
            if (monkey.OneIn(30))
                ui.Lines->SetRowCount(monkey.OneIn(2) ? 2 : 40);
        });

        for (int step = 0; step < FSteps; ++step) {
            monkey.Act();
            QVERIFY2(EnteredControlHasFocus(), qPrintable(QString("step %1").arg(step)));
        }
        // The text must equal the one that `misbehave` throws. Whatever else was recorded stays in
        // the list and fails the test.
        services.Exceptions.removeAll("thrown by a handler");
        QCOMPARE(services.Exceptions, QStringList());
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
