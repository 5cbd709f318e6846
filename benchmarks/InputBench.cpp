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

    LabelledForm huge(20'000);
    std::vector<std::unique_ptr<LabelledForm>> middle;
    for (int i = 0; i < 10; ++i)
        middle.push_back(std::make_unique<LabelledForm>(2'000));
    QCoreApplication::sendPostedEvents();
    const auto chainHuge = [&] { huge.Chain(); };
    std::vector<Bench::Work> chainMiddle;
    for (const auto& form : middle)
        chainMiddle.push_back([form = form.get()] { form->Chain(); });
    Bench::ReportGrowth("SetMvChain on 20,000 labelled fields, MemLog", "on ten forms of 2,000 in turn",
                        "on one form of 2,000, again and again", chainHuge, chainMiddle, true);
    Bench::Report("SetMvChain on 20,000 labelled fields, MemLog", "setTabOrder in reading order",
                  Bench::MeasureOnce(chainHuge, [&] { huge.SetTabOrder(); }), 3);

    // The memo's share of the rows above, without a goal: a text document takes longer for each line the
    // more lines it holds.
    const auto appendReport = [](LabelledForm& form) {
        return [&form, report = form.Log->toPlainText()] {
            form.Log->clear();
            form.Log->appendPlainText(report);
        };
    };
    std::vector<Bench::Work> appendMiddle;
    for (const auto& form : middle)
        appendMiddle.push_back(appendReport(*form));
    Bench::Report("the same report appended to the MemLog alone", "to the MemLogs of ten forms of 2,000",
                  Bench::MeasureOnce(appendReport(huge),
                                     [&] {
                                         for (const Bench::Work& append : appendMiddle)
                                             append();
                                     }),
                  0);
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
