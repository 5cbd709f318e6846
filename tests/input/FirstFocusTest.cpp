// Where the focus is when a form opens. Chained controls have left Qt's tab order, and Qt would give
// the first focus to none of them.

#include <kivaro/input/SEdit.h>

#include "support/Clerk.h"
#include "support/DesignerWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace Kivaro;

namespace {

/// Three edits chained in a ring, a, b and c, made in this order between `before` and `after`. The form
/// is not shown yet.
struct Form {
    // The order of the Add and Field calls is the order of creation and layout that the tests rely
    // on. The combo box is linked last because its target a has to exist; findChild sees it since
    // the layout has made it a child of Window.
    explicit Form(const QString& before, const QString& after)
    {
        Add(before);
        a = Field("a");
        b = Field("b");
        c = Field("c");
        Add(after);
        if (auto* combo = Window.findChild<TSComboBox*>())
            combo->SetmvRight(a);
        a->SetmvRight(b);
        b->SetmvRight(c);
        c->SetmvRight(a);
    }

    TSEdit* Field(const QString& name)
    {
        auto* edit = new TSEdit;
        Add(edit, name);
        return edit;
    }

    // Builds the control that a table entry names. An empty or unknown text adds nothing. The
    // whole phrase becomes the object name, so the "focus" column can name the control in the same
    // words.
    void Add(const QString& what)
    {
        if (what == "button") {
            Add(new QPushButton("OK"), what);
        } else if (what == "label") {
            Add(new QLabel("Price"), what);
        } else if (what == "plain edit") {
            Add(new TSEdit, what);
        } else if (what.endsWith("combo box")) {
            // Handles both combo box phrases: the ending selects the control, and a leading
            // "read-only" sets the flag.
            auto* combo = new TSComboBox;
            combo->SetReadOnly(what.startsWith("read-only"));
            Add(combo, what);
        }
    }

    void Add(QWidget* widget, const QString& name)
    {
        widget->setObjectName(name);
        // Adding to the layout hands the widget to Window, which deletes it later; the raw
        // pointers a, b and c own nothing.
        Layout->addWidget(widget);
    }

    // Must stay above Layout, whose initializer needs a Window that is already constructed.
    QWidget Window;
    QVBoxLayout* Layout = new QVBoxLayout(&Window);
    TSEdit* a = nullptr;
    TSEdit* b = nullptr;
    TSEdit* c = nullptr;
};

} // namespace

class FirstFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstField_data()
    {
        QTest::addColumn<QString>("before");
        // Holds a phrase that firstField turns into a call on the edits; an empty one changes
        // nothing.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("focus");
        QTest::addRow("only chained fields") << ""
                                             << ""
                                             << ""
                                             << "a";
        QTest::addRow("a label first") << "label"
                                       << ""
                                       << ""
                                       << "a";
        // The first edit cannot be typed in, so the focus goes to the next one in the ring. Hiding
        // or disabling it has the same effect.
        QTest::addRow("first read-only") << ""
                                         << "a read-only"
                                         << ""
                                         << "b";
        QTest::addRow("first hidden") << ""
                                      << "a hidden"
                                      << ""
                                      << "b";
        QTest::addRow("first disabled") << ""
                                        << "a disabled"
                                        << ""
                                        << "b";
        QTest::addRow("a chained combo box first") << "combo box"
                                                   << ""
                                                   << ""
                                                   << "combo box";
        // A read-only combo box is passed over like a read-only edit, and the focus falls to a,
        // the next control in the chain.
        QTest::addRow("a read-only combo box first") << "read-only combo box"
                                                     << ""
                                                     << ""
                                                     << "a";
        // A focus set while the form is still hidden wins over the first field.
        QTest::addRow("focused before it is shown") << ""
                                                    << "b focused"
                                                    << ""
                                                    << "b";
        // Qt's own choice stands wherever it has one.
        QTest::addRow("a button first") << "button"
                                        << ""
                                        << ""
                                        << "button";
        // The plain edit wins although it stands last: it is in no chain, so it is still in Qt's
        // tab order.
        QTest::addRow("an unchained edit last") << ""
                                                << ""
                                                << "plain edit"
                                                << "plain edit";
        // The ring has no end, so the search must stop by itself when none of its edits accepts
        // typing.
        QTest::addRow("nothing to type in") << ""
                                            << "all read-only"
                                            << ""
                                            << "";
    }

    void firstField()
    {
        QFETCH(QString, before);
        QFETCH(QString, change);
        QFETCH(QString, after);
        QFETCH(QString, focus);
        Form form(before, after);
        // The change is applied before the Clerk is created, so that it is already in place when
        // the first focus is decided.
        if (change == "a read-only")
            form.a->setReadOnly(true);
        else if (change == "a hidden")
            form.a->hide();
        else if (change == "a disabled")
            form.a->setEnabled(false);
        else if (change == "b focused")
            form.b->setFocus();
        else if (change == "all read-only")
            for (TSEdit* edit : {form.a, form.b, form.c})
                edit->setReadOnly(true);

        const Clerk clerk(form.Window);
        // Without a focused widget the name is empty, which is what the row "nothing to type in"
        // expects.
        QCOMPARE(clerk.Focus() ? clerk.Focus()->objectName() : QString(), focus);
    }

    /// The form's first field can be typed in at once, and the chain goes on from there.
    void typesAtOnce()
    {
        Form form("label", "");
        Clerk clerk(form.Window);
        // Nothing is clicked or focused first: 12 must land in a, and each line break moves one
        // step along the chain, to b and then to c.
        clerk.Type("12\n34\n");
        QCOMPARE(form.a->text(), "12");
        QCOMPARE(form.b->text(), "34");
        QCOMPARE(clerk.Focus(), form.c);
    }

    /// A page of a tab widget that is not in front has no field to offer.
    void frontPage()
    {
        QTabWidget tabs;
        // Keeps the tab widget itself from taking the focus, so that the result depends on the
        // pages alone.
        tabs.setFocusPolicy(Qt::NoFocus);
        // Built before front but added after it. The first page added becomes the current one, so
        // choosing by order of creation would give the wrong edit.
        Form behind("", "");
        Form front("", "");
        tabs.addTab(&front.Window, "front");
        tabs.addTab(&behind.Window, "behind");
        const Clerk clerk(tabs);
        QCOMPARE(clerk.Focus(), front.a);
    }

    /// A form being designed is left to the designer.
    void notInTheDesigner()
    {
        // Declared before the form so that it outlives it: the form's window is a member, and it
        // has to leave its parent before the parent deletes its children.
        QDesignerFormWindowInterface designer;
        Form form("", "");
        // The parent is set before the Clerk is created, so the form is already inside the
        // designer when the focus would be given.
        form.Window.setParent(&designer);
        const Clerk clerk(designer);
        QVERIFY(!form.a->hasFocus());
    }
};

QTEST_MAIN(FirstFocusTest)
#include "FirstFocusTest.moc"
