#include <kivaro/input/SEdit.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QRandomGenerator>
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

/// The report line of each field that has a key, as a plain search finds its label: the first label of
/// the form whose rectangle on the screen, both edges included, holds the point beside the field.
QStringList PlainReport(const QWidget& form, QPoint besideCorner)
{
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    QStringList lines;
    for (const TSEdit* field : form.findChildren<TSEdit*>()) {
        const QPoint probe = field->mapToGlobal(besideCorner);
        for (const QLabel* label : labels) {
            if (QRect(label->mapToGlobal(QPoint()), label->size() + QSize(1, 1)).contains(probe)) {
                lines.append(field->FieldName() + "=" + label->objectName());
                break;
            }
        }
    }
    lines.sort();
    return lines;
}

QStringList SortedLines(const QPlainTextEdit& log)
{
    QStringList lines = log.toPlainText().split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith(u'['); });
    lines.sort();
    return lines;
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

    /// A label that a field holds comes right after the field in component order, before the labels that
    /// follow the field.
    void aLabelInsideAField()
    {
        QWidget form;
        auto* field = Place(&form, "Field", 100, 100);
        field->SetFieldName("CODE");
        Place<QLabel>(field, "Inside", -10, 0)->resize(5, 20);
        Place<QLabel>(&form, "After", 80, 100);
        const auto* log = Place<QPlainTextEdit>(&form, "MemLog", 0, 300);
        SetMvChain(&form, 8, 8);
        QCOMPARE(log->toPlainText(), "CODE=Inside");
    }

    /// The report goes to the memo named "MemLog" that the form's components are searched for by name:
    /// the exact spelling among the form's own children, then further down, then in another case. A label
    /// of that name does not hide them.
    void theMemoThatTakesTheReport()
    {
        QWidget form;
        Place(&form, "Field", 100, 100)->SetFieldName("CODE");
        Place<QLabel>(&form, "Name", 80, 100);
        Place<QLabel>(&form, "MemLog", 0, 200);
        auto* panel = Place<QWidget>(&form, "Panel", 0, 300);
        auto* inner = Place<QWidget>(panel, "Inner", 0, 0);
        // Deeper, but in the panel that comes first: the exact name is looked for in each child in turn.
        auto* deep = Place<QPlainTextEdit>(inner, "MemLog", 0, 0);
        auto* otherCaseInPanel = Place<QPlainTextEdit>(inner, "MEMLOG", 0, 50);
        auto* laterPanel = Place<QWidget>(&form, "LaterPanel", 0, 350);
        auto* below = Place<QPlainTextEdit>(laterPanel, "MemLog", 0, 0);
        auto* otherCase = Place<QPlainTextEdit>(&form, "memlog", 0, 400);
        auto* own = Place<QPlainTextEdit>(&form, "MemLog", 0, 500);
        // Each in turn takes the report, and then goes. In another case, the first in the order of
        // findChildren, where the panel's come before the form's own later child.
        QList<QPlainTextEdit*> memos{own, deep, below, otherCaseInPanel, otherCase};
        while (!memos.isEmpty()) {
            SetMvChain(&form, 8, 8);
            for (QPlainTextEdit* memo : std::as_const(memos)) {
                QCOMPARE(memo->toPlainText(), memo == memos.first() ? "CODE=Name" : "");
                memo->clear();
            }
            // Chains of named containers look for it in the same order.
            QStringList names{"Panel"};
            SetMvChains(names, &form, 8, 8);
            for (const QPlainTextEdit* memo : std::as_const(memos))
                QCOMPARE(memo->toPlainText(), memo == memos.first() ? "[Panel]\n" : "");
            delete memos.takeFirst();
        }
    }

    void theLabelOfEachOfManyFields_data()
    {
        QTest::addColumn<int>("fieldCount");
        QTest::addColumn<int>("labelCount");
        QTest::addColumn<int>("spread");
        QTest::addColumn<bool>("farLabel");
        QTest::newRow("crowded") << 300 << 600 << 400 << false;
        QTest::newRow("spread out") << 200 << 800 << 1500 << false;
        QTest::newRow("one label far away") << 200 << 300 << 600 << true;
    }

    /// Many fields and labels overlapping one another, in panels, in a native panel, in a window of their
    /// own and even in fields: each field gets the label that a plain search over all labels finds, whichever
    /// way the fields are chained.
    void theLabelOfEachOfManyFields()
    {
        QFETCH(int, fieldCount);
        QFETCH(int, labelCount);
        QFETCH(int, spread);
        QFETCH(bool, farLabel);
        QRandomGenerator random(fieldCount * 31 + spread);
        QWidget form;
        form.move(-300, 40);
        auto* panel = Place<QWidget>(&form, "Panel", 30, 20);
        panel->resize(spread, spread);
        auto* inner = Place<QWidget>(panel, "Inner", -7, 13);
        inner->resize(spread, spread);
        auto* native = Place<QWidget>(&form, "Native", 50, 50);
        native->resize(spread, spread);
        native->winId();
        auto* window = new QWidget(&form, Qt::Window);
        window->setObjectName("Window");
        window->setGeometry(-250, 100, spread, spread);
        const QList<QWidget*> parents{&form, panel, inner, native, window};
        const auto place = [&](QWidget* widget) {
            widget->setGeometry(random.bounded(-20, spread), random.bounded(-20, spread),
                                random.bounded(1, 80), random.bounded(1, 30));
        };
        const auto addLabels = [&](int count) {
            for (int i = 0; i < count; ++i) {
                auto* label = new QLabel(parents[random.bounded(parents.size())]);
                label->setObjectName(QString("L%1").arg(form.findChildren<QLabel*>().size()));
                place(label);
            }
        };
        addLabels(labelCount);
        if (farLabel)
            Place<QLabel>(&form, "Far", 100'000, -50'000);
        Place<QLabel>(inner, "Background", -40, -40)->resize(spread * 2, spread * 2);
        // Fields only where the chaining takes them: not in a window of their own.
        for (int i = 0; i < fieldCount; ++i) {
            auto* field = new TSEdit(parents[random.bounded(parents.size() - 1)]);
            field->setObjectName(QString("F%1").arg(i));
            field->SetFieldName(field->objectName());
            place(field);
            if (i % 4 == 0) {
                auto* inside = new QLabel(field);
                inside->setObjectName(QString("In%1").arg(i));
                inside->setGeometry(random.bounded(-100, 20), random.bounded(-20, 40), random.bounded(1, 120),
                                    random.bounded(1, 40));
            }
        }
        // Labels after the fields come after those in the fields.
        addLabels(labelCount);
        auto* log = Place<QPlainTextEdit>(&form, "MemLog", 0, 0);
        const QStringList expected = PlainReport(form, {-8, 8});
        QVERIFY(expected.size() > fieldCount / 10);

        SetMvChain(&form, 8, 8);
        QCOMPARE(SortedLines(*log), expected);
        log->clear();
        SetMvChain(&form, -3, 5);
        QCOMPARE(SortedLines(*log), PlainReport(form, {3, 5}));

        // Chaining blocks, the labels are looked for in the whole form all the same.
        log->clear();
        QStringList names{"Panel", "Native"};
        SetMvChains(names, &form);
        QStringList inBlocks;
        for (const QString& line : expected) {
            if (form.findChild<TSEdit*>(line.section(u'=', 0, 0))->parentWidget() != &form)
                inBlocks.append(line);
        }
        QCOMPARE(SortedLines(*log), inBlocks);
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
