/*
 * Drives two order windows over one database through a fixed script and compares what they show
 * with literal texts. Each window sits in a desk that prints the statements it sends and answers
 * its questions, while the tour types through `Clerk` and reads the fields back. The steps depend
 * on what earlier ones leave behind: the focus, the unsaved input and order 42 in the database. A
 * failed check is printed and remembered, the script goes on, and the remembered result is
 * returned.
 */
#include "WalkThrough.h"

#include "MainWindow.h"
#include "support/Clerk.h"

#include <kivaro/grid/SDBGrid.h>
#include <kivaro/input/SEdit.h>
#include <kivaro/platform/Services.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>

using namespace Kivaro;

namespace {

// Flushing after each line keeps the output up to the current step visible even if the program
// stops midway.
void Print(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

/// One clerk's window, with its own connection to the database.
class Desk
{
public:
    Desk(const QString& databasePath, const QString& server) : Window(databasePath, server)
    {
        // Taken by value because `remove` and `replace` edit the string in place. A second line of
        // a statement gets the same "    | " in front as the first.
        QObject::connect(&Window.Orders(), &OrderForm::StatementSent, [](QString statement) {
            Print("    | " + statement.remove('\r').replace('\n', "\n    | "));
        });
        // The clerk says yes to every question; the tour looks at which were asked.
        Window.Orders().Confirm = [this](const QString& question) {
            Print("    ? " + question + " はい");
            Asked = question;
            return true;
        };
    }

    /// Brings the window to the front.
    Clerk Sit() { return Clerk(Window); }

    QString Field(const char* name) const { return Window.findChild<TSEdit*>(name)->text(); }
    QString Message() const { return Window.findChild<QLabel*>("Message")->text(); }
    TSDBGrid& Lines() const { return *Window.findChild<TSDBGrid*>("Lines"); }
    // The grid is asked first, so the answer is "Lines" whenever it counts itself as focused,
    // whichever widget `focusWidget` would name.
    QString Focus() const { return Lines().Focused() ? "Lines" : Window.focusWidget()->objectName(); }

    MainWindow Window;
    /// The last question that the form asked.
    QString Asked;
};

class Tour
{
public:
    Tour(const QString& directory, const QString& server)
        : FDirectory(directory),
          FFirst(FScratch.filePath("orders.sqlite"), server),
          FSecond(FScratch.filePath("orders.sqlite"), server)
    {
        FDirectory.mkpath(".");
        // The script expects no message box, so one with a text counts as a failed check.
        Platform::Services().ShowMessage = [this](const QString& text) { Expect("message box", text, {}); };
    }

    bool Run()
    {
        EnterHeader();
        EnterLines();
        SaveAndFetch();
        MeetAConflict();
        Delete();
        VisitGallery();
        Print(FPassed ? "\nThe walk-through went well." : "\nThe walk-through FAILED.");
        return FPassed;
    }

private:
    void EnterHeader()
    {
        Print("\nThe header, from the keyboard");
        Clerk clerk = FFirst.Sit();
        clerk.Type("42\n");
        Expect("order number", FFirst.Field("OrderNo"), "000042");

        // February 2025 has 28 days, so the form must refuse this date and keep the focus; the
        // corrected date is typed straight into the same field.
        clerk.Type("2025.2.31\n");
        Expect("an impossible date", FFirst.Message(), "日付が正しくありません。");
        Expect("the focus stays in", FFirst.Focus(), "OrderDate");
        clerk.Type("2025.4.7\n");
        Expect("order date", FFirst.Field("OrderDate"), "2025/04/07");

        clerk.Press(Qt::Key_Down, Qt::ShiftModifier);
        clerk.Type("\n");
        // Each word is composed as its reading, then as kanji, and only the kanji are committed.
        // The form must therefore pick up the reading during composition, and join やまだ and しょうじ
        // into one half-width text.
        for (const auto& [reading, name] : {std::pair("やまだ", "山田"), std::pair("しょうじ", "商事")}) {
            clerk.Compose(reading);
            clerk.Compose(name);
            clerk.Commit(name);
        }
        Expect("the reading of 山田商事", FFirst.Field("Kana"), "ﾔﾏﾀﾞｼｮｳｼﾞ");
        // She goes on with Return, fast, and leaves the input method on: the phone fields keep it out.
        clerk.RollWithInputMethod("\n\n03\n12345678");
        Expect("the reading stays", FFirst.Field("Kana"), "ﾔﾏﾀﾞｼｮｳｼﾞ");
        // The eight digits come without a Return between them: 1234 fills the second field, and
        // 5678 must spill over into the third.
        Expect("phone",
               QStringList{FFirst.Field("Phone1"), FFirst.Field("Phone2"), FFirst.Field("Phone3")}.join('-'),
               "03-1234-5678");
        Expect("full fields move on to", FFirst.Focus(), "Remarks");
        // The quote and the two hyphens have a meaning in SQL; `SaveAndFetch` checks that they
        // come back unchanged.
        clerk.Type("O'Brien様 -- 至急");
        Photograph(FFirst, "1-header");
    }

    void EnterLines()
    {
        Print("\nThe lines, which append themselves");
        Clerk clerk = FFirst.Sit();
        clerk.Type("\n");
        Expect("Return leads to", FFirst.Focus(), "Lines");
        // As a fast typist does, each key goes down before the one before it comes up.
        clerk.Roll("a100\n\n20\n\n5070414\n");
        // 900 is typed here into the cell that the other two lines pass with a bare Return.
        clerk.Roll("b200\n\n5\n900\n5070414\n");
        clerk.Roll("c300\n\n2\n\n5070430\n");
        // 9,600 is 20 times 480, and the clerk never typed 480.
        Expect("first amount", FFirst.Lines().Cells(5, 1), "9,600");
        Expect("total", FFirst.Field("Total"), "63,700");
        // Three lines are filled, so the last Return must have appended a fourth and moved there.
        Expect("cursor row", QString::number(FFirst.Lines().Row()), "4");
        Photograph(FFirst, "2-lines");
    }

    void SaveAndFetch()
    {
        Print("\nF9 inserts the order");
        FFirst.Sit().Press(Qt::Key_F9);
        Expect("message", FFirst.Message(), "登録しました。");

        Print("\nA second clerk fetches it and changes the remarks");
        Clerk clerk = FSecond.Sit();
        clerk.Type("42\n");
        Expect("remarks", FSecond.Field("Remarks"), "O'Brien様 -- 至急");
        Expect("phone", FSecond.Field("Phone2"), "1234");
        Expect("third article", FSecond.Lines().Cells(2, 3), "デスクチェア");
        Expect("total", FSecond.Field("Total"), "63,700");
        clerk.Press(Qt::Key_Up);
        clerk.Type("午前中に配達");
        clerk.Press(Qt::Key_F9);
        Expect("message", FSecond.Message(), "登録しました。");
        Photograph(FSecond, "3-updated");
    }

    // Needs the second desk's save to come first: the first desk still holds the order as it was
    // before that change, so its own save must be turned down.
    void MeetAConflict()
    {
        Print("\nThe first clerk, who still sees the old order, tries to save");
        Clerk clerk = FFirst.Sit();
        clerk.Type("山田物産");
        clerk.Press(Qt::Key_F9);
        Expect("conflict", FFirst.Message(),
               "更新しようとしたORDERSが見つかりません。表示中に修正された可能性があります。");
        Photograph(FFirst, "4-conflict");
    }

    void Delete()
    {
        Print("\nShe loads the order again, and F8 deletes it");
        Clerk clerk = FFirst.Sit();
        clerk.Press(Qt::Key_F2);
        Expect("F2 asks first", FFirst.Asked, "保存していない変更があります。破棄してよろしいですか？");
        clerk.Type("42\n");
        // The old name shows that the refused change to 山田物産 did not reach the database.
        Expect("customer", FFirst.Field("Customer"), "山田商事");
        Expect("remarks", FFirst.Field("Remarks"), "午前中に配達");
        clerk.Press(Qt::Key_F8);
        Expect("F8 asks first", FFirst.Asked, "受注番号 000042 を削除します。よろしいですか？");
        Expect("message", FFirst.Message(), "削除しました。");
        // Fetching the number once more proves that the order is gone, not just cleared from the
        // form.
        clerk.Type("42\n");
        Expect("order 42 is now", FFirst.Message(), "新しい受注です。");
    }

    void VisitGallery()
    {
        Print("\nThe gallery");
        for (int page = 1; page < FFirst.Window.count(); ++page) {
            FFirst.Window.setCurrentIndex(page);
            Photograph(FFirst, QString("gallery-%1").arg(page));
        }
    }

    void Expect(const QString& what, const QString& actual, const QString& expected)
    {
        const bool good = actual == expected;
        Print(good ? QString("  ok      %1: %2").arg(what, actual)
                   : QString("  FAILED  %1: \"%2\" in place of \"%3\"").arg(what, actual, expected));
        // Once false it stays false, so a later success cannot hide a failure.
        FPassed = FPassed && good;
    }

    void Photograph(Desk& desk, const QString& name)
    {
        // Lets pending layout and paint events run first, so that the picture shows the state just
        // reached.
        QCoreApplication::processEvents();
        const QString path = FDirectory.filePath(name + ".png");
        // A failed save replaces the actual path with a null string, which makes the comparison
        // fail.
        Expect("picture", desk.Window.grab().save(path) ? path : QString(), path);
    }

    QDir FDirectory;
    bool FPassed = true;
    // Must stay above the desks, whose constructors take their database path from it. Members are
    // destroyed in reverse, so the windows also close before the directory is removed.
    QTemporaryDir FScratch;
    Desk FFirst;
    Desk FSecond;
};

} // namespace

bool WalkThrough(const QString& directory, const QString& server)
{
    return Tour(directory, server).Run();
}
