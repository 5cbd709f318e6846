// The form of examples/first-use, from the keyboard alone.

#include "support/Clerk.h"
#include "ui_Form.h"

#include <QTest>

class FirstUseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addRow("Return") << Qt::Key_Return;
        QTest::addRow("Tab") << Qt::Key_Tab;
        QTest::addRow("Right") << Qt::Key_Right;
    }

    /// It starts in the price, and each key that moves on goes round the two fields that take a value.
    void keys()
    {
        QFETCH(Qt::Key, key);
        QWidget window;
        Ui::Form form;
        form.setupUi(&window);
        form.Price->SetAsInteger(1980);
        form.Qty->SetAsInteger(3);
        Clerk clerk(window);
        QCOMPARE(clerk.Focus(), form.Price);

        // The first key replaces what the field held.
        clerk.Type("2500");
        clerk.Press(key);
        QCOMPARE(clerk.Focus(), form.Qty);
        clerk.Type("4");
        clerk.Press(key);
        QCOMPARE(clerk.Focus(), form.Price);
        QCOMPARE(form.Price->AsInteger(), 2500);
        QCOMPARE(form.Qty->AsInteger(), 4);

        clerk.Click(*form.Total);
        QCOMPARE(clerk.Focus(), form.Price);
    }
};

QTEST_MAIN(FirstUseTest)
#include "FirstUseTest.moc"
