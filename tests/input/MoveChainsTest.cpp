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

    void theLabelBesideAField_data()
    {
        QTest::addColumn<QList<QRect>>("labels");
        QTest::addColumn<QString>("found");
        // The field lies at (100, 100), so the probe is at (92, 108).
        QTest::newRow("ending at the probe") << QList<QRect>{{42, 98, 50, 10}} << "=L0";
        QTest::newRow("starting at the probe") << QList<QRect>{{92, 108, 5, 5}} << "=L0";
        QTest::newRow("starting past it") << QList<QRect>{{93, 100, 5, 9}, {80, 109, 20, 5}} << "";
        QTest::newRow("one pixel short") << QList<QRect>{{42, 98, 49, 10}, {42, 98, 50, 9}} << "";
        QTest::newRow("the first of two") << QList<QRect>{{80, 100, 20, 20}, {90, 105, 5, 5}} << "=L0";
        QTest::newRow("the second holds it") << QList<QRect>{{0, 0, 20, 20}, {90, 105, 5, 5}} << "=L1";
        QTest::newRow("a background first") << QList<QRect>{{-50, -50, 4000, 4000}, {90, 105, 5, 5}} << "=L0";
        QTest::newRow("a background last") << QList<QRect>{{90, 105, 5, 5}, {-50, -50, 4000, 4000}} << "=L0";
        QTest::newRow("across squares") << QList<QRect>{{60, 60, 40, 60}} << "=L0";
    }

    /// The label is looked for at a point beside the field; both of its edges count, and the first label
    /// that holds the point wins, wherever on the screen the form lies.
    void theLabelBesideAField()
    {
        QFETCH(QList<QRect>, labels);
        QFETCH(QString, found);
        for (const QPoint formPlace : {QPoint(0, 0), QPoint(-1000, -700), QPoint(37, 5)}) {
            QWidget form;
            form.move(formPlace);
            Place(&form, "Field", 100, 100)->SetFieldName("CODE");
            for (int i = 0; i < labels.size(); ++i)
                Place<QLabel>(&form, QString("L%1").arg(i), 0, 0)->setGeometry(labels[i]);
            const auto* log = Place<QPlainTextEdit>(&form, "MemLog", 0, 300);
            SetMvChain(&form, 8, 8);
            QCOMPARE(log->toPlainText(), found.isEmpty() ? QString() : "CODE" + found);
        }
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
