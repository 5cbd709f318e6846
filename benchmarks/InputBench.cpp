#include "Bench.h"

#include <kivaro/input/SEdit.h>

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Kivaro;

constexpr int Limit = 999'999;

QLineEdit* NewEdit(QWidget* parent)
{
    auto* edit = new TSEdit(parent);
    edit->SetBorderStyle(Platform::bsSingle); // as much to paint as the peer has
    edit->SetNumericType(ntInteger);
    edit->SetMaxValue(Limit);
    return edit;
}

QLineEdit* NewPeer(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setValidator(new QIntValidator(0, Limit, edit));
    return edit;
}

/// Shows the form and measures a key and Backspace typed into each of the two widgets through the window,
/// and reports the time of one keystroke.
void ReportKeystrokes(QWidget& form, QWidget* ours, QWidget* peer, Qt::Key key, const QString& what,
                      const QString& peerName)
{
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        qFatal("The form did not become the active window");
    const auto keyAndBackspace = [&form, key](QWidget* widget) {
        return [&form, widget, key] {
            widget->setFocus();
            QTest::keyClick(form.windowHandle(), key);
            QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        };
    };
    const Bench::Times two = Bench::Measure(keyAndBackspace(ours), keyAndBackspace(peer));
    Bench::Report(what, peerName,
                  {two.Ours / 2, two.Peer / 2, two.OursSlowest / 2, two.PeerSlowest / 2, two.Ratio}, 2);
}

void Keystrokes()
{
    QWidget form;
    QLineEdit* ours = NewEdit(&form);
    QLineEdit* peer = NewPeer(&form);
    peer->move(0, 40);
    ReportKeystrokes(form, ours, peer, Qt::Key_7, "a keystroke, painted", "QLineEdit with QIntValidator");
}

void Creation()
{
    const auto twoHundred = [](QLineEdit* (*create)(QWidget*)) {
        return [create] {
            QWidget form;
            for (int i = 0; i < 200; ++i)
                create(&form);
        };
    };
    Bench::Report("creating 200 edits", "QLineEdit with QIntValidator",
                  Bench::Measure(twoHundred(NewEdit), twoHundred(NewPeer)), 2);
}

/// A form of `count` fields in rows of ten, each with a field name and a label to its left, and a memo
/// named "MemLog" for the report.
struct LabelledForm {
    explicit LabelledForm(int count)
    {
        for (int i = 0; i < count; ++i) {
            const QPoint place(i % 10 * 120 + 60, i / 10 * 24);
            auto* label = new QLabel(QString("項目%1").arg(i), &Window);
            label->setObjectName(QString("Label%1").arg(i));
            label->setGeometry({place - QPoint(56, 0), QSize(52, 20)});
            QLineEdit* edit = NewEdit(&Window);
            static_cast<TSEdit*>(edit)->SetFieldName(QString("F%1").arg(i));
            edit->setObjectName(QString("Edit%1").arg(i));
            edit->setGeometry({place, QSize(56, 20)});
            Fields.append(edit);
        }
        Log->setObjectName("MemLog");
        Log->move(0, count / 10 * 24 + 30);
    }

    void Chain()
    {
        Log->clear();
        SetMvChain(&Window, 8, 8);
    }

    /// Gives the fields their names, or takes them away.
    void Name(bool named)
    {
        for (qsizetype i = 0; i < Fields.size(); ++i)
            static_cast<TSEdit*>(Fields[i])->SetFieldName(named ? QString("F%1").arg(i) : QString());
    }

    /// What a Qt developer writes without the library: the fields in reading order, one tab order.
    void SetTabOrder()
    {
        QList<QWidget*> ordered = Fields;
        std::ranges::sort(ordered, [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        for (qsizetype i = 1; i < ordered.size(); ++i)
            QWidget::setTabOrder(ordered[i - 1], ordered[i]);
    }

    QWidget Window;
    QList<QWidget*> Fields;
    QPlainTextEdit* Log = new QPlainTextEdit(&Window);
};

/// Each form on its own, as a dialog of the application would be.
std::unique_ptr<QWidget> ChainForm(int count)
{
    auto form = std::make_unique<QWidget>();
    for (int i = 0; i < count; ++i)
        NewEdit(form.get())->setGeometry(i % 10 * 60, i / 10 * 24, 56, 20);
    return form;
}

/// SetMvChain on a form of labelled fields against the same fields on ten forms in turn, with the report
/// to a MemLog and without a memo. The report goes into a QPlainTextEdit, whose text document takes longer
/// for each line the more lines it holds: the goals are judged on the chaining less the same report
/// appended to the same memo alone, and the whole is shown without a goal. The growth is held to linear
/// where each of the forms fits the processor's caches; `atScale`, where none does, the chaining is held to
/// within 3x of the tab order that a Qt developer would set instead, and the growth is shown without a goal.
void LabelledChains(int count, const QString& large, const QString& small, bool atScale)
{
    LabelledForm form(count);
    std::vector<std::unique_ptr<LabelledForm>> ten;
    for (int i = 0; i < 10; ++i)
        ten.push_back(std::make_unique<LabelledForm>(count / 10));
    QCoreApplication::sendPostedEvents();
    const Bench::Work chain = [&form] { form.Chain(); };
    std::vector<Bench::Work> chains;
    for (const auto& each : ten)
        chains.push_back([each = each.get()] { each->Chain(); });
    const Bench::Work allTen = [&chains] {
        for (const Bench::Work& work : chains)
            work();
    };

    const auto appendReport = [](LabelledForm& on) -> Bench::Work {
        on.Chain();
        const QString report = on.Log->toPlainText();
        if (report.count(u'\n') + 1 != on.Fields.size())
            qFatal("The report does not hold a line for each field");
        return [&on, report] {
            on.Log->clear();
            on.Log->appendPlainText(report);
        };
    };
    const Bench::Work append = appendReport(form);
    std::vector<Bench::Work> appends;
    for (const auto& each : ten)
        appends.push_back(appendReport(*each));

    const double growthGoal = atScale ? 0 : Bench::LinearGrowth;
    const QString what = "SetMvChain on " + large + " labelled fields, MemLog";
    const QString inTurn = "on ten forms of " + small + " in turn";
    const Bench::Work tabOrder = [&form] { form.SetTabOrder(); };
    Bench::Report(what, inTurn, Bench::MeasureOnce(chain, allTen), 0);
    Bench::Report(what, "on one form of " + small + ", again and again",
                  Bench::MeasureOnce(chain, chains.front()), 0);
    if (atScale)
        Bench::Report(what, "setTabOrder in reading order", Bench::MeasureOnce(chain, tabOrder), 0);
    const Bench::Work allAppends = [&appends] {
        for (const Bench::Work& work : appends)
            work();
    };
    const QString less = "the same, less the memo's own time";
    const Bench::Share chainLess{chain, append};
    Bench::Report(less, inTurn + ", less theirs",
                  Bench::MeasureOnce(chainLess, Bench::Share{allTen, allAppends}), growthGoal);
    if (atScale)
        Bench::Report(less, "setTabOrder in reading order", Bench::MeasureOnce(chainLess, {tabOrder}), 3);
    Bench::Report("the same report appended to the MemLog alone", "to the MemLogs of ten forms of " + small,
                  Bench::MeasureOnce(append, allAppends), 0);

    // Most forms have no memo for the report, which is then looked for in vain.
    form.Log->setObjectName("Notes");
    for (const auto& each : ten)
        each->Log->setObjectName("Notes");
    Bench::Report("SetMvChain on " + large + " labelled fields, no memo", inTurn,
                  Bench::MeasureOnce(chain, allTen), growthGoal);
    if (atScale) {
        // The same without names, which does only what a chain of unnamed fields does: it shows how much
        // slower a pass over the widgets becomes once the form no longer fits the processor's caches.
        form.Name(false);
        for (const auto& each : ten)
            each->Name(false);
        Bench::Report("SetMvChain on " + large + " labelled fields, no names", inTurn,
                      Bench::MeasureOnce(chain, allTen), 0);
    }
}

void Chains()
{
    const std::unique_ptr<QWidget> large = ChainForm(2'000);
    std::vector<std::unique_ptr<QWidget>> small;
    for (int i = 0; i < 10; ++i)
        small.push_back(ChainForm(200));
    QCoreApplication::sendPostedEvents();
    std::vector<Bench::Work> chainSmall;
    for (const auto& form : small)
        chainSmall.push_back([form = form.get()] { SetMvChain(form, 8, 8); });
    Bench::ReportGrowth(
        "SetMvChain on 2,000 fields", "on ten forms of 200 in turn", "on one form of 200, again and again",
        [&] { SetMvChain(large.get(), 8, 8); }, chainSmall);

    LabelledChains(2'000, "2,000", "200", false);
    LabelledChains(20'000, "20,000", "2,000", true);
}

/// A letter typed and taken back in a list of many items, which the completion searches.
void ComboBoxKeystrokes()
{
    constexpr int ItemCount = 100'000;
    QStringList items;
    for (int i = 0; i < ItemCount; ++i)
        items.append(QString("品目%1").arg(i * 7919 % ItemCount, 6, 10, QChar('0')));
    QWidget form;
    auto* ours = new TSComboBox(&form);
    auto* peer = new QComboBox(&form);
    peer->setEditable(true);
    peer->move(0, 40);
    for (QComboBox* box : {static_cast<QComboBox*>(ours), peer})
        box->addItems(items);
    // A letter that no item starts with, so that the whole list is searched.
    ReportKeystrokes(form, ours, peer, Qt::Key_Z, "a keystroke in a TSComboBox of 100,000 items",
                     "editable QComboBox");
}

const Bench::Family family("input", [] {
    Keystrokes();
    ComboBoxKeystrokes();
    Creation();
    Chains();
});

} // namespace
