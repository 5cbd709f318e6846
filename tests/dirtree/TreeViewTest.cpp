/*
 * Checks TCustomTreeView by real input: Clerk clicks and types into a form that holds a small tree
 * and an edit. The form and tree are built anew in each test, so no selection or open node carries
 * over. Results are compared as Outline() strings, as the selected text, or as pictures of the
 * viewport where only the look changes.
 */
#include "TreeSupport.h"
#include "support/Clerk.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Kivaro::Platform;

namespace {

/// The nodes one(inner) two(other), above an edit that has the focus.
class Tree : public TCustomTreeView
{
public:
    // The form becomes the parent, yet the tests keep the tree on the stack. The form must
    // therefore be declared first: the tree is then destroyed before it and is not deleted a
    // second time.
    explicit Tree(QWidget& form) : TCustomTreeView(&form)
    {
        for (const auto& [root, child] : {std::pair{"one", "inner"}, {"two", "other"}}) {
            addTopLevelItem(new TTreeNode(root, 0));
            NodeNamed(*this, root)->addChild(new TTreeNode(child, 0));
        }
        auto* layout = new QVBoxLayout(&form);
        auto* edit = new QLineEdit;
        layout->addWidget(this);
        layout->addWidget(edit);
        edit->setFocus();
    }

    QString SelectedText() const { return Selected() ? Selected()->Text() : QString(); }
    QImage Picture() const { return viewport()->grab().toImage(); }

    /// How many pixels of the selected row's top line, which lies above its text, are coloured.
    int Highlighted() const
    {
        const QImage picture = Picture();
        const int y = visualItemRect(Selected()).top();
        int count = 0;
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, y) != palette().base().color() ? 1 : 0;
        return count;
    }
};

} // namespace

class TreeViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handlersMayRefuse()
    {
        QWidget form;
        Tree tree(form);
        Clerk clerk(form);
        // Node one is selected and opened before the refusals are connected, so that there is a
        // selection and an open node to hold on to.
        clerk.Click(*tree.viewport(), TextOf(tree, "one"));
        clerk.Press(Qt::Key_Right);

        const auto refuse = [](QObject*, TTreeNode*, bool& allow) { allow = false; };
        for (const auto event : {&Tree::OnChanging, &Tree::OnExpanding, &Tree::OnCollapsing})
            connect(&tree, event, refuse);
        clerk.Click(*tree.viewport(), TextOf(tree, "two"));
        clerk.Click(*tree.viewport(), ButtonOf(tree, "two"));
        clerk.Click(*tree.viewport(), ButtonOf(tree, "one"));
        QCOMPARE(Outline(tree), "one+(inner) two(other)");
        QCOMPARE(tree.SelectedText(), "one");
        QCOMPARE(tree.selectedItems(), QList<QTreeWidgetItem*>{tree.Selected()});
    }

    void theMouseSelectsAndIsReported()
    {
        QWidget form;
        Tree tree(form);
        const QSignalSpy clicks(&tree, &Tree::OnClick);
        Clerk clerk(form);
        clerk.Click(*tree.viewport(), TextOf(tree, "one"));
        clerk.Click(*tree.viewport(), tree.viewport()->rect().center());
        // In a plain QTreeWidget, Ctrl+Space on the selected row takes its selection away; here
        // one stays selected. Of the four inputs so far, only two are reported as clicks.
        clerk.Press(Qt::Key_Space, Qt::ControlModifier);
        clerk.Click(*tree.viewport(), TextOf(tree, "two"), Qt::RightButton);
        QCOMPARE(tree.SelectedText(), "one");
        QCOMPARE(clicks.size(), 2);

        tree.SetRightClickSelect(true);
        clerk.Click(*tree.viewport(), TextOf(tree, "two"), Qt::RightButton);
        QCOMPARE(tree.SelectedText(), "two");
    }

    void withoutButtonsOnlyADoubleClickOpens()
    {
        QWidget form;
        Tree tree(form);
        tree.SetShowButtons(false);
        Clerk clerk(form);
        const auto doubleClick = [&](const char* text, Qt::MouseButton button) {
            QTest::mouseDClick(form.windowHandle(), button, {},
                               tree.viewport()->mapTo(&form, TextOf(tree, text)));
        };
        clerk.Click(*tree.viewport(), ButtonOf(tree, "one"));
        doubleClick("two", Qt::LeftButton);
        // A second double click that counted would close two again, so the plus in the outline
        // shows that the right button is ignored.
        doubleClick("two", Qt::RightButton);
        QCOMPARE(Outline(tree), "one(inner) two+(other)");
    }

    void theSelectionScrollsIntoViewSideways()
    {
        QWidget form;
        Tree tree(form);
        QTreeWidgetItem* deepest = NodeNamed(tree, "inner");
        for (int level = 0; level < 40; ++level) {
            deepest->addChild(new TTreeNode(QString::number(level), 0));
            deepest = deepest->child(0);
        }
        Clerk clerk(form);
        const auto shows = [&](const char* text) {
            return tree.viewport()->rect().contains(TextOf(tree, text));
        };
        // The edit has the focus at first and no click moves it here, so without this the keys
        // below would not reach the tree.
        tree.SetFocus();
        tree.SetSelected(TTreeNode::Of(deepest));
        QVERIFY(shows("39"));

        const int scrolled = tree.horizontalScrollBar()->value();
        // Node 38 is already in view, so moving to it must not shift the tree sideways.
        clerk.Press(Qt::Key_Up);
        QCOMPARE(tree.horizontalScrollBar()->value(), scrolled);
        clerk.Press(Qt::Key_Home);
        QVERIFY(shows("one"));
    }

    void autoExpandFollowsTheSelection()
    {
        QWidget form;
        Tree tree(form);
        tree.SetAutoExpand(true);
        Clerk clerk(form);
        clerk.Click(*tree.viewport(), TextOf(tree, "one"));
        // The selection moves to inner, which lies inside one, so one stays open. Only selecting
        // two, outside it, closes it.
        clerk.Press(Qt::Key_Down);
        QCOMPARE(Outline(tree), "one+(inner) two(other)");
        clerk.Click(*tree.viewport(), TextOf(tree, "two"));
        QCOMPARE(Outline(tree), "one(inner) two+(other)");

        clerk.Press(Qt::Key_Down);
        // Closing two moves the selection from other up to two, and this must not open it again at
        // once.
        clerk.Click(*tree.viewport(), ButtonOf(tree, "two"));
        QCOMPARE(Outline(tree), "one(inner) two(other)");
        QCOMPARE(tree.SelectedText(), "two");
    }

    void changeDelayReportsWhereTheSelectionRests()
    {
        QWidget form;
        Tree tree(form);
        QStringList changes;
        connect(&tree, &Tree::OnChange, [&](QObject*, TTreeNode* node) { changes << node->Text(); });
        tree.SetChangeDelay(10);
        tree.SetSelected(NodeNamed(tree, "one"));
        tree.SetSelected(NodeNamed(tree, "two"));
        // No events are handled between the two selections, so the delay cannot have reported one.
        // Only the last selection is ever reported.
        QVERIFY(changes.isEmpty());
        QTRY_COMPARE(changes, QStringList{"two"});
    }

    void readOnlyKeepsTheTexts()
    {
        QWidget form;
        Tree tree(form);
        Clerk clerk(form);
        clerk.Click(*tree.viewport(), TextOf(tree, "one"));
        // Read-only comes first, since it leaves the text one in place; the second pass then
        // renames the node to x.
        for (const bool readOnly : {true, false}) {
            tree.SetReadOnly(readOnly);
            clerk.Press(Qt::Key_F2);
            clerk.Type("x\n");
            QTRY_COMPARE(tree.SelectedText(), readOnly ? "one" : "x");
        }
    }

    void theLookFollowsItsProperties()
    {
        QWidget form;
        Tree tree(form);
        Clerk clerk(form);
        const int width = tree.viewport()->width();
        tree.SetSelected(NodeNamed(tree, "one"));
        // The edit has the focus, so the selection is hidden; the few pixels allowed leave room
        // for the tree's lines.
        QVERIFY(tree.Highlighted() < 5);
        tree.SetHideSelection(false);
        tree.SetRowSelect(true);
        QVERIFY(tree.Highlighted() > 10 && tree.Highlighted() < width / 2);
        tree.SetShowLines(false);
        // Row select fills the whole width only once the lines are off; with lines shown, less
        // than half the row was coloured above.
        QCOMPARE(tree.Highlighted(), width);

        // The mouse has to rest on a row, or hot tracking would make no difference to the picture.
        QTest::mouseMove(form.windowHandle(), tree.viewport()->mapTo(&form, TextOf(tree, "two")));
        for (const auto set : {&Tree::SetShowLines, &Tree::SetShowButtons, &Tree::SetHotTrack}) {
            (tree.*set)(true);
            const QImage with = tree.Picture();
            (tree.*set)(false);
            QVERIFY(tree.Picture() != with);
        }
    }

    void onlyTextsThatAreCutOffGetAToolTip()
    {
        QWidget form;
        Tree tree(form);
        const QString longText = "<b>" + QString(200, 'w');
        NodeNamed(tree, "two")->setText(0, longText);
        Clerk clerk(form);
        const auto toolTipOf = [&](const QString& text) {
            QHelpEvent event(QEvent::ToolTip, TextOf(tree, text), {});
            QCoreApplication::sendEvent(tree.viewport(), &event);
            return QToolTip::text();
        };
        // The cases without a tip come first, because QToolTip::text() would go on returning a tip
        // that is still shown.
        QCOMPARE(toolTipOf("one"), "");
        tree.SetToolTips(false);
        QCOMPARE(toolTipOf(longText), "");
        tree.SetToolTips(true);
        // The text starts with a tag, so it must be escaped to be shown as written and not as bold
        // type.
        QVERIFY(toolTipOf(longText).contains(longText.toHtmlEscaped()));
    }
};

QTEST_MAIN(TreeViewTest)
#include "TreeViewTest.moc"
