#include <kivaro/input/SEdit.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Kivaro;

namespace {

template <class Widget = TSEdit>
Widget* Place(QWidget* parent, const QString& name, int x, int y)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, 50, 20);
    return widget;
}

/// The names of a field's neighbours: left, right, up, down.
QString Links(const QWidget& form, const QString& name)
{
    const ChainedControl* field = ChainedControl::Of(form.findChild<QWidget*>(name));
    QString names;
    for (const QWidget* link : {field->mvLeft(), field->mvRight(), field->mvUp(), field->mvDown()})
        names += link ? link->objectName() : "-";
    return names;
}

} // namespace

class MoveChainsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingOrder()
    {
        QWidget form;
        auto* panel = Place<QWidget>(&form, "panel", 0, 30);
        auto* last = Place(&form, "e", 0, 60);
        Place<TSComboBox>(&form, "b", 120, 1);
        Place(&form, "a", 0, 0);
        Place(panel, "d", 60, 0);
        Place(&form, "c", 0, 30);
        Place(&form, "x", 60, 0)->hide();
        Place(&form, "y", 120, 30)->setEnabled(false);
        Place<TCEdit>(&form, "z", 60, 60);

        QCOMPARE(SetMvChain(&form, 8, 8), last);
        QCOMPARE(Links(form, "a"), "ebec");
        QCOMPARE(Links(form, "b"), "acec");
        QCOMPARE(Links(form, "d"), "ceae");
        QCOMPARE(Links(form, "e"), "daca");
        QCOMPARE(Links(form, "x") + Links(form, "y") + Links(form, "z"), QString(12, '-'));
        QVERIFY(!last->TabStop());

        SetMvChain(panel, 8, 8);
        QCOMPARE(Links(form, "d"), "dddd");
        QVERIFY(!SetMvChain(last, 8, 8));
        QVERIFY(!SetMvChain(nullptr, 8, 8));
    }

    void namesDoNotMatter()
    {
        QWidget form;
        auto* unnamed = Place(&form, "", 0, 0);
        auto* longNamed = Place(&form, QString(60, 'n'), 60, 0);
        SetMvChain(&form, 8, 8);
        QCOMPARE(unnamed->mvRight(), longNamed);
        QCOMPARE(longNamed->mvRight(), unnamed);
    }

    void blocksFormOneRound()
    {
        QWidget form;
        auto* head = Place<QWidget>(&form, "Head", 0, 0);
        auto* foot = Place<QWidget>(&form, "Foot", 0, 100);
        auto* first = Place(head, "a", 60, 0);
        Place(head, "b", 120, 0);
        Place(head, "c", 180, 0);
        Place(foot, "d", 60, 0);
        Place<TSComboBox>(foot, "e", 60, 30)->setToolTip("支払");
        Place(foot, "f", 120, 30);
        first->SetFieldName(" ＣＯＤＥ");
        Place<QLabel>(head, "CodeLabel", 2, 0);
        Place<QLabel>(&form, "PayLabel", 5, 130);
        const auto* log = Place<QPlainTextEdit>(&form, "MemLog", 0, 200);

        QStringList names{"", " Head", "foot", ""};
        QCOMPARE(SetMvChains(names, &form), first);
        QCOMPARE(names, QStringList({"Head", "foot"}));
        QCOMPARE(Links(form, "a"), "fbed");
        QCOMPARE(Links(form, "c"), "bded");
        QCOMPARE(Links(form, "d"), "ceae");
        QCOMPARE(Links(form, "f"), "eada");
        QCOMPARE(log->toPlainText(), "[Head]\nCODE=CodeLabel\n\n[foot]\n支払=PayLabel\n");

        names = QStringList{"Missing", "Head", "Foot"};
        QVERIFY(!SetMvChains(names, &form));
        QCOMPARE(Links(form, "a"), "cbad");
    }
};

QTEST_MAIN(MoveChainsTest)
#include "MoveChainsTest.moc"
