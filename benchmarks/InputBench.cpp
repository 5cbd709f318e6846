#include "Bench.h"

#include <kivaro/input/SEdit.h>

#include <QComboBox>
#include <QIntValidator>
#include <QTest>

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

void Keystrokes()
{
    QWidget form;
    QLineEdit* ours = NewEdit(&form);
    QLineEdit* peer = NewPeer(&form);
    peer->move(0, 40);
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        qFatal("The form did not become the active window");

    const auto digitAndBackspace = [&form](QLineEdit* edit) {
        return [&form, edit] {
            edit->setFocus();
            QTest::keyClick(form.windowHandle(), Qt::Key_7);
            QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        };
    };
    const Bench::Times two = Bench::Measure(digitAndBackspace(ours), digitAndBackspace(peer));
    Bench::Report("a keystroke, painted", "QLineEdit with QIntValidator",
                  {two.Ours / 2, two.Peer / 2, two.OursSlowest / 2, two.PeerSlowest / 2}, 2);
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

void Chains()
{
    QWidget large;
    QWidget small;
    for (const auto& [form, count] : {std::pair(&large, 2000), std::pair(&small, 200)}) {
        for (int i = 0; i < count; ++i)
            NewEdit(form)->setGeometry(i % 10 * 60, i / 10 * 24, 56, 20);
    }
    Bench::Report("SetMvChain on 2,000 fields", "on 200 fields",
                  Bench::Measure([&] { SetMvChain(&large, 8, 8); }, [&] { SetMvChain(&small, 8, 8); }),
                  Bench::TenfoldGrowth);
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
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        qFatal("The form did not become the active window");

    const auto letterAndBackspace = [&form](QComboBox* box) {
        return [&form, box] {
            box->setFocus();
            QTest::keyClick(form.windowHandle(), Qt::Key_Z);
            QTest::keyClick(form.windowHandle(), Qt::Key_Backspace);
        };
    };
    const Bench::Times two = Bench::Measure(letterAndBackspace(ours), letterAndBackspace(peer));
    Bench::Report("a keystroke in a TSComboBox of 100,000 items", "editable QComboBox",
                  {two.Ours / 2, two.Peer / 2, two.OursSlowest / 2, two.PeerSlowest / 2}, 2);
}

const Bench::Family family("input", [] {
    Keystrokes();
    ComboBoxKeystrokes();
    Creation();
    Chains();
});

} // namespace
