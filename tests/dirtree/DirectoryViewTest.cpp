/*
 * Runs TDirectoryView against folder trees that ScratchDrive lays out on disk, by its setters and,
 * through Clerk, by mouse and keys. A typical test builds the drive, sets the options, calls
 * SetActive(true) to read the roots, then opens or selects nodes. Results are read as an Outline()
 * string, from Directory() and FileName(), or from a log that the events fill. A new drive type or
 * server list reaches the tree only with the next SetActive(true).
 */
#include <kivaro/dirtree/DirectoryView.h>
#include <kivaro/platform/canvas/TImageList.h>
#include <kivaro/shared/SmoothResample.h>

#include "TreeSupport.h"
#include "support/Clerk.h"
#include "support/DesignerWindow.h"
#include "support/RecordedServices.h"
#include "support/ScratchDrive.h"

#include <QTest>

#include <stdexcept>

#include <sys/stat.h>

using namespace Kivaro;
using namespace Kivaro::Platform;

class DirectoryViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rootsFollowTheDriveType()
    {
        ScratchDrive drive({"a/deeper/"});
        drive.Mount("cd", TDriveKind::CdRom);
        drive.Mount("usb", TDriveKind::Removable);
        drive.Mount("ram", TDriveKind::RamDisk);
        drive.Mount("sales", TDriveKind::Remote, "\\\\tokyo\\sales", "hq");
        drive.Mount("docs", TDriveKind::Remote, "\\\\osaka\\docs", "branch");
        drive.Make("sales/Plans/");

        TDirectoryView tree;
        QCOMPARE(Outline(tree), "");
        // Outside the designer this does not close the tree: the roots are read all the same and
        // Active() stays true.
        tree.SetActive(false);
        QVERIFY(tree.Active());
        QCOMPARE(Outline(tree), "[C:](a)");

        tree.SetDriveType(TDirectoryView::dtDRIVE_CDROM | TDirectoryView::dtDRIVE_SHAREFOLDER);
        // Names are put in capitals, sorted and freed of duplicates, so tokyo and TOKYO become one
        // entry after NAGOYA.
        tree.SetServerList({"tokyo", "Nagoya", "TOKYO"});
        QCOMPARE(tree.ServerList(), QStringList({"NAGOYA", "TOKYO"}));
        QCOMPARE(Outline(tree), "[C:](a)");
        tree.SetActive(true);
        QCOMPARE(Outline(tree), "[D:] \\\\TOKYO\\SALES(Plans)");
        tree.SetSelected(tree.ExpandDirectory("\\\\tokyo\\sales\\plans"));
        QCOMPARE(tree.Directory(), "\\\\TOKYO\\SALES\\Plans\\");

        tree.SetDriveType(TDirectoryView::TDriveTypes::fromInt(63));
        tree.SetServerList({});
        // With no servers listed the domain decides: docs in branch gets a share root, sales in hq
        // gets none. Both still appear by letter, as G: and H:.
        tree.SetDomainList({"branch"});
        tree.SetActive(true);
        QStringList roots;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            const TTreeNode* root = TTreeNode::Of(tree.topLevelItem(i));
            roots.append(root->Text() + QString::number(root->ImageIndex()));
        }
        QCOMPARE(roots.join(' '), "[C:]0 [D:]3 [E:]8 [F:]0 [G:]2 [H:]2 \\\\OSAKA\\DOCS2");

        tree.SetDriveType({});
        tree.SetActive(true);
        QCOMPARE(Outline(tree), "");
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Here SetActive(false) is obeyed, unlike in the first test. The form window is the tree's
    // grandparent, so a look at the direct parent would not be enough to recognize it.
    void staysEmptyInTheDesigner()
    {
        QDesignerFormWindowInterface designer;
        auto* tree = new TDirectoryView(new QWidget(&designer));
        tree->SetActive(true);
        QCOMPARE(Outline(*tree), "");
        tree->SetActive(false);
        QVERIFY(!tree->Active());
    }

    // Events are handled while shares are read, so a timer started just before fires inside
    // SetActive(). The tree has to bear a second SetActive() there without doubling its roots.
    void theApplicationRunsWhileTheNetworkIsRead()
    {
        ScratchDrive drive;
        drive.Mount("sales", TDriveKind::Remote, "\\\\tokyo\\sales", "hq");
        QPointer tree = new TDirectoryView;
        tree->SetDriveType(TDirectoryView::dtDRIVE_SHAREFOLDER);

        QTimer::singleShot(0, [&] { tree->SetActive(true); });
        tree->SetActive(true);
        QCOMPARE(Outline(*tree), "\\\\TOKYO\\SALES");

        // The pointer turns null only if the timer ran before SetActive() returned. After that the
        // call may touch no member, yet still has to restore the cursor.
        QTimer::singleShot(0, [&] { delete tree; });
        tree->SetActive(true);
        QVERIFY(!tree);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // QTreeWidget draws a button only beside a node with children, so opening a node also reads
    // the folders inside its children. Opening b brings in d below c, but not e.
    void eachOpeningReadsOneLevelAhead()
    {
        ScratchDrive drive({"b/c/d/e/", "Z/", ".hidden/", "a/", "file.txt"});
        TDirectoryView tree;
        // These refusals have no effect: the tree opens and closes whatever allow says, whereas a
        // plain TCustomTreeView obeys it.
        connect(&tree, &TDirectoryView::OnExpanding, [](auto, auto, bool& allow) { allow = false; });
        connect(&tree, &TDirectoryView::OnCollapsing, [](auto, auto, bool& allow) { allow = false; });
        tree.SetActive(true);
        Clerk clerk(tree);
        const auto toggle = [&](const char* text) { clerk.Click(*tree.viewport(), ButtonOf(tree, text)); };

        toggle("[C:]");
        QCOMPARE(Outline(tree), "[C:]+(.hidden a b(c) Z)");
        toggle("b");
        QCOMPARE(Outline(tree), "[C:]+(.hidden a b+(c(d)) Z)");
        QCOMPARE(NodeNamed(tree, "[C:]")->ImageIndex(), 0);
        QCOMPARE(NodeNamed(tree, "b")->ImageIndex(), 5);
        toggle("b");
        QCOMPARE(NodeNamed(tree, "b")->ImageIndex(), 4);

        // Opening the root again reads it afresh: new appears, .hidden goes because atHidden is no
        // longer set, and b is back to a single level, b(c).
        drive.Make("c/new/");
        tree.SetAttributes(TDirectoryView::atDirectory);
        toggle("[C:]");
        QCOMPARE(NodeNamed(tree, "[C:]")->ImageIndex(), 0);
        toggle("[C:]");
        QCOMPARE(Outline(tree), "[C:]+(a b(c) new Z)");
    }

    // The second column is Directory() once the node found is selected, empty if there is none;
    // the third tells whether C: was opened on the way.
    void expandDirectory_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<bool>("rootOpens");

        const auto row = [](const char* path, const char* directory, bool rootOpens) {
            QTest::newRow(path) << path << directory << rootOpens;
        };
        row("c:\\office\\sales", "C:\\Office\\Sales\\", true);
        row("C:\\OFFICE\\SALES\\", "C:\\Office\\Sales\\", true);
        row("C:\\\"Office\"\\Sales", "C:\\Office\\Sales\\", true);
        // The drive holds both Data and data. Exact spelling wins, so data finds data, while DATA
        // matches neither exactly and gets Data.
        row("C:\\data", "C:\\data\\", true);
        row("C:\\DATA", "C:\\Data\\", true);
        // Only the parents of the target are opened, and a root has none, so it stays closed.
        row("C:", "C:\\", false);
        row("C:\\", "C:\\", false);
        row("C:\\Office\\missing", "", false);
        // No D: drive is shown, but C: holds a folder named [D:], which must not be taken for one.
        row("D:\\", "", false);
        row("\\\\server", "", false);
        row("", "", false);
        // Plain blanks around the leading backslashes are ignored, but the wide space in the next
        // row spoils the path.
        row(" \\ \\tokyo\\sales\\plans", "\\\\TOKYO\\SALES\\Plans\\", false);
        row("　\\\\tokyo\\sales", "", false);
    }

    void expandDirectory()
    {
        QFETCH(QString, path);
        ScratchDrive drive({"Office/Sales/2024/", "Sales/", "Data/", "data/", "[D:]/"});
        drive.Mount("share", TDriveKind::Remote, "\\\\tokyo\\sales", "hq");
        drive.Make("share/Plans/");
        TDirectoryView tree;
        tree.SetDriveType(TDirectoryView::dtDRIVE_FIXED | TDirectoryView::dtDRIVE_SHAREFOLDER);
        tree.SetActive(true);

        // Returns the node closed and unselected, with its parent open, or null and an unopened
        // root if the path fails halfway.
        TTreeNode* node = tree.ExpandDirectory(path);
        QTEST(tree.topLevelItem(0)->isExpanded(), "rootOpens");
        QVERIFY(!tree.Selected());
        QVERIFY(!node || (!node->isExpanded() && (!node->Parent() || node->Parent()->isExpanded())));
        tree.SetSelected(node);
        QTEST(tree.Directory(), "directory");
    }

    void everyFolderShownIsFoundByItsLocalPath_data()
    {
        QTest::addColumn<int>("types");
        using D = TDirectoryView;
        QTest::newRow("fixed") << int(D::dtDRIVE_FIXED);
        QTest::newRow("fixed and RAM") << int(D::dtDRIVE_FIXED | D::dtDRIVE_RAMDISK);
        QTest::newRow("fixed and shares") << int(D::dtDRIVE_FIXED | D::dtDRIVE_SHAREFOLDER);
        QTest::newRow("removable and remote") << int(D::dtDRIVE_REMOVABLE | D::dtDRIVE_REMOTE);
        QTest::newRow("all") << 63;
    }

    // A folder on a mount may be reached through C: or through the mount's own drive, depending on
    // the types shown. Without fixed drives Photos is found only through the removable drive, so
    // ToDrivePath() has to know the kinds on display.
    void everyFolderShownIsFoundByItsLocalPath()
    {
        QFETCH(int, types);
        ScratchDrive drive(
            {"Orders/2024/", "tmp/work/", "home/sato/Documents/", "media/usb/Photos/", "mnt/sales/Plans/"});
        drive.Mount("c/tmp", TDriveKind::RamDisk);
        drive.Mount("c/home", TDriveKind::Remote);
        drive.Mount("c/media/usb", TDriveKind::Removable);
        drive.Mount("c/mnt/sales", TDriveKind::Remote, "\\\\tokyo\\sales", "hq");
        TDirectoryView tree;
        tree.SetDriveType(TDirectoryView::TDriveTypes::fromInt(types));
        tree.SetActive(true);

        QStringList shown;
        // Depth 3 just reaches the longest way: C: is 0, media 1, usb 2, Photos 3. The children
        // are taken after the node is opened, because opening replaces them with newly read ones.
        const std::function<void(TTreeNode*, int)> walk = [&](TTreeNode* node, int depth) {
            tree.SetSelected(node);
            shown.append(ToLocalPath(tree.Directory()));
            node->setExpanded(true);
            for (int i = 0; depth < 3 && i < node->childCount(); ++i)
                walk(TTreeNode::Of(node->child(i)), depth + 1);
        };
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            walk(TTreeNode::Of(tree.topLevelItem(i)), 0);
        QVERIFY(shown.contains(drive.Path("c/media/usb/Photos/")));

        const QList<TDriveKind> kinds = DirectoryView::DriveKinds(tree.DriveType());
        for (const QString& local : std::as_const(shown)) {
            const QString path = ToDrivePath(local, kinds);
            TTreeNode* node = tree.ExpandDirectory(path);
            QVERIFY2(node, qPrintable(local + " as " + path));
            tree.SetSelected(node);
            QCOMPARE(ToLocalPath(tree.Directory()), local);
        }
    }

    // A selection reports in a fixed order: OnChanging, OnFind if the search found something, then
    // OnChange. The change goes through even though the handler sets allow to false.
    void selectingSearchesTheFolder()
    {
        ScratchDrive drive({"Data/b.txt", "Data/A.TXT", "Data/x;y.ini", "Data/.rc", "Empty/"});
        TDirectoryView tree;
        QStringList log;
        connect(&tree, &TDirectoryView::OnChanging, [&](auto, TTreeNode* node, bool& allow) {
            log << "changing " + node->Text();
            allow = false;
        });
        connect(&tree, &TDirectoryView::OnFind, [&](auto, auto dir, auto files) { log << dir + files; });
        connect(&tree, &TDirectoryView::OnChange,
                [&](auto, TTreeNode* node) { log << "now " + node->Text(); });
        const auto taken = [&] { return std::exchange(log, {}).join(", "); };

        tree.SetSearchFile("*.txt;*.csv");
        tree.SetActive(true);
        tree.ExpandDirectory("C:\\Data");
        Clerk clerk(tree);
        clerk.Click(*tree.viewport(), TextOf(tree, "Data"));
        // Each pattern yields only its first match, sorted without regard to case: A.TXT beats
        // b.txt for *.txt, and *.csv adds nothing.
        QCOMPARE(taken(), "changing Data, C:\\Data\\A.TXT, now Data");

        tree.SetSearchFile("*.txt;*.csv");
        QCOMPARE(taken(), "");
        tree.SetAttributes(TDirectoryView::atDirectory);
        // Quotes protect a semicolon within a name, an empty piece is skipped, and .rc is left out
        // without atHidden. The selected folder is searched again, but as the selection stays
        // where it was, OnChange is silent.
        tree.SetSearchFile("\"x;y.*\";;.rc;b.*");
        QCOMPARE(taken(), "changing Data, C:\\Data\\x;y.ini;b.txt");
        QCOMPARE(tree.FileName(), "x;y.ini;b.txt");

        clerk.Press(Qt::Key_Down);
        QCOMPARE(taken(), "changing Empty, now Empty");
        QCOMPARE(tree.FileName(), "");

        // Reading the parent again deletes the selected node; no neighbour takes its place.
        drive.Make("c/New/");
        QVERIFY(tree.ExpandDirectory("C:\\New"));
        QVERIFY(!tree.Selected());
        QCOMPARE(taken(), "");
        // Directory() keeps the last folder selected and does not go blank with the lost node.
        QCOMPARE(tree.Directory(), "C:\\Empty\\");
    }

    void attributesOnlyAddHiddenSystemAndFolderEntries_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<QString>("found");
        using D = TDirectoryView;
        QTest::newRow("none") << 0 << "plain.txt";
        QTest::newRow("read-only and archive") << int(D::atReadOnly | D::atArchive) << "plain.txt";
        QTest::newRow("hidden") << int(D::atHidden) << "plain.txt;.hidden.txt";
        QTest::newRow("system") << int(D::atSysFile) << "plain.txt;pipe.txt";
        QTest::newRow("folder") << int(D::atDirectory) << "plain.txt;sub.txt";
        QTest::newRow("all") << 55 << "plain.txt;.hidden.txt;sub.txt;pipe.txt";
    }

    void attributesOnlyAddHiddenSystemAndFolderEntries()
    {
        QFETCH(int, attributes);
        ScratchDrive drive({"plain.txt", ".hidden.txt", "sub.txt/"});
        drive.Restrict("c/plain.txt", 0444);
        mkfifo(drive.Path("c/pipe.txt").constData(), 0644);
        TDirectoryView tree;
        tree.SetAttributes(TDirectoryView::TAttributes::fromInt(attributes));
        // One pattern gives one name, so each entry needs a pattern of its own, and FileName()
        // lists the names in pattern order.
        tree.SetSearchFile("plain.*;.hidden.*;sub.*;pipe.*");
        tree.SetActive(true);
        Clerk(tree).Click(*tree.viewport(), TextOf(tree, "[C:]"));
        QTEST(tree.FileName(), "found");
    }

    // Each folder holds a file named after the folder's path bytes in hex, 613a62.id for a:b, so a
    // file found tells which folder was really read.
    void eachOddNameShowsItsOwnContent()
    {
        // Several are easily confused: a and A, a\b and the folder b inside a, or two invalid
        // UTF-8 bytes and the replacement character.
        const QList<QByteArray> names{"a",   "A",    "a:b",  "[C:]",   "a\"b", "\"a\"", "ab", "a\\b", "a/b",
                                      "a⧵b", "\xFE", "\xFF", "\uFFFD", "受注", "a*",    " ",  "a;b"};
        ScratchDrive drive;
        QMap<QString, QByteArray> expected;
        for (const QByteArray& name : names) {
            drive.Make("c/" + name + '/' + name.toHex() + ".id");
            expected.insert(name.toHex() + ".id", drive.Path("c/" + name));
        }
        TDirectoryView tree;
        tree.SetSearchFile("*.id");
        QMap<QString, QString> directories;
        connect(&tree, &TDirectoryView::OnFind, [&](auto, auto dir, auto file) { directories[file] = dir; });
        tree.SetActive(true);

        Clerk clerk(tree);
        // The root has a row too, hence one step more than there are names. The asterisk opens
        // each row before Down leaves it, which brings b inside a into reach.
        for (qsizetype row = 0; row <= names.size(); ++row) {
            clerk.Press(Qt::Key_Asterisk);
            clerk.Press(Qt::Key_Down);
        }
        QCOMPARE(directories.keys(), expected.keys());
        for (const QString& file : expected.keys()) {
            const QString directory = directories[file];
            // The shown directory must lead back to the exact bytes on disk, and below also to the
            // same node, despite quotes and namesakes.
            QCOMPARE(Folder::At(directory).LocalPath(), expected[file]);
            tree.SetSelected(tree.ExpandDirectory(directory));
            QCOMPARE(tree.FileName(), file);
        }
    }

    void troubledFoldersAreEmpty()
    {
        ScratchDrive drive({"Gone/inner/", "gone/other/", "gone/x.id", "closed/inner/", "closed/x.id"});
        drive.Restrict("c/closed", 0);
        drive.Link("c/dangling", "nowhere");
        drive.Link("c/loop", "loop");
        TDirectoryView tree;
        tree.SetSearchFile("*.id");
        {
            // Root can read a folder of mode 0, so the tree has to be read as an ordinary user,
            // for this block only.
            const auto user = ScratchDrive::AsOrdinaryUser();
            tree.SetActive(true);
            tree.SetSelected(tree.ExpandDirectory("C:\\closed"));
        }
        QCOMPARE(Outline(tree), "[C:]+(closed Gone(inner) gone(other))");
        QCOMPARE(tree.Directory() + tree.FileName(), "C:\\closed\\");

        std::filesystem::remove_all(drive.Path("c/Gone").toStdString());
        // The folder is gone but its node remains. The search must not fall back to gone, which
        // differs only in case and would yield x.id.
        tree.SetSelected(NodeNamed(tree, "Gone"));
        tree.Selected()->setExpanded(true);
        QCOMPARE(tree.Selected()->childCount(), 0);
        QCOMPARE(tree.Directory() + tree.FileName(), "C:\\Gone\\");
    }

    // Both links point to the folder that holds them, so the tree has no end. In a plain
    // QTreeWidget the asterisk opens everything below a node; here it must stop after one level.
    void linksThatLeadBackOpenOneLevelAtATime()
    {
        ScratchDrive drive;
        drive.Link("c/x", ".");
        drive.Link("c/y", ".");
        TDirectoryView tree;
        tree.SetActive(true);
        Clerk clerk(tree);
        clerk.Click(*tree.viewport(), TextOf(tree, "[C:]"));
        clerk.Press(Qt::Key_Asterisk);
        QCOMPARE(Outline(tree), "[C:]+(x(x y) y(x y))");
        QVERIFY(!tree.ExpandDirectory("C:" + QString("\\x").repeated(100)));
    }

    void selectingAHiddenNodeOpensTheWayToIt()
    {
        ScratchDrive drive({"a/b/"});
        TDirectoryView tree;
        tree.SetActive(true);
        Clerk clerk(tree);
        tree.setCurrentItem(tree.ExpandDirectory("C:\\a\\b"));
        tree.topLevelItem(0)->setExpanded(false);
        QCOMPARE(tree.Directory(), "C:\\");

        // Closing the root moved the selection up to it. Selecting b must open C: and a again and
        // still end on b, although opening a folder normally replaces the nodes inside.
        tree.SetSelected(NodeNamed(tree, "b"));
        QCOMPARE(tree.Directory(), "C:\\a\\b\\");
        QCOMPARE(Outline(tree), "[C:]+(a+(b))");
    }

    // SetActive(true) deletes the nodes in the middle of an event about one of them, so after
    // sending an event the tree may not rely on a node pointer it held before.
    void handlersMayRebuildTheTree()
    {
        ScratchDrive drive({"a/b/x.id", "a/x.id", "x.id"});
        // QVERIFY returns from the lambda only, so a failure with one event does not keep the
        // others from being tried.
        const auto tryWith = [](auto event) {
            TDirectoryView tree;
            tree.SetSearchFile("*.id");
            tree.SetActive(true);
            tree.ExpandDirectory("C:\\a\\b");
            int rebuilds = 0;
            connect(&tree, event, [&] {
                ++rebuilds;
                tree.SetActive(true);
            });

            Clerk clerk(tree);
            clerk.Click(*tree.viewport(), TextOf(tree, "b"));
            clerk.Click(*tree.viewport(), ButtonOf(tree, "[C:]"));
            for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left})
                clerk.Press(key);
            tree.SetSelected(tree.ExpandDirectory("C:\\a\\b"));
            QVERIFY(!tree.ExpandDirectory("C:\\missing"));
            QVERIFY(rebuilds > 0);
            QVERIFY(!tree.Selected());
        };
        tryWith(&TDirectoryView::OnChanging);
        tryWith(&TDirectoryView::OnFind);
        tryWith(&TDirectoryView::OnChange);
        tryWith(&TDirectoryView::OnExpanding);
        tryWith(&TDirectoryView::OnCollapsing);
    }

    // Three views of the selection must agree at the end: QTreeWidget's own, Selected(), and the
    // folder with its file. When a handler for b selects c, the unfinished change to b must not
    // overwrite C:\c\c.id.
    void directoryFollowsTheSelectionWhateverHandlersDo()
    {
        ScratchDrive drive({"a/a.id", "b/b.id", "b/b.txt", "c/c.id"});
        const RecordedServices services;
        const auto afterClickOnB = [](auto event, auto handler) {
            TDirectoryView tree;
            tree.SetSearchFile("*.id");
            tree.SetActive(true);
            tree.SetSelected(tree.ExpandDirectory("C:\\a"));
            // Single shot, because the handlers change the selection or the search themselves and
            // would otherwise be called again by their own events.
            connect(
                &tree, event, &tree, [&] { handler(tree); }, Qt::SingleShotConnection);
            Clerk(tree).Click(*tree.viewport(), TextOf(tree, "b"));
            return QStringList{tree.selectedItems().first()->text(0), tree.Selected()->Text(),
                               tree.Directory() + tree.FileName()}
                .join(' ');
        };
        const auto fail = [](TDirectoryView&) { throw std::runtime_error("unreadable"); };
        const auto goBack = [](TDirectoryView& tree) { tree.SetSelected(NodeNamed(tree, "a")); };
        const auto goOn = [](TDirectoryView& tree) { tree.SetSelected(NodeNamed(tree, "c")); };
        const auto searchAgain = [](TDirectoryView& tree) { tree.SetSearchFile("*.txt"); };

        const auto tryWith = [&](auto event) {
            QCOMPARE(afterClickOnB(event, fail), "b b C:\\b\\b.id");
            QCOMPARE(afterClickOnB(event, goBack), "a a C:\\a\\a.id");
            QCOMPARE(afterClickOnB(event, goOn), "c c C:\\c\\c.id");
            QCOMPARE(afterClickOnB(event, searchAgain), "b b C:\\b\\b.txt");
        };
        tryWith(&TDirectoryView::OnChanging);
        tryWith(&TDirectoryView::OnFind);
        tryWith(&TDirectoryView::OnChange);
    }

    void picturesFollowTheImageSize()
    {
        ScratchDrive drive;
        TDirectoryView tree;
        tree.SetActive(true);
        Clerk clerk(tree);
        // Sizes are held between 8 and 64, so 3 becomes 8 and 500 becomes 64.
        for (const auto& [asked, size] : {std::pair{16, 16}, {3, 8}, {37, 37}, {500, 64}}) {
            tree.SetImageSize(asked);
            QCOMPARE(tree.Images().size(), 9);
            for (const QPixmap& image : tree.Images())
                QCOMPARE(image.size(), QSize(size, size));
            const QImage folder = tree.Images()[DirectoryView::ClosedFolderImage].toImage();
            QCOMPARE(folder.pixelColor(size - 1, 0).alpha(), 0);
            QCOMPARE(folder.pixelColor(size / 2, size / 2).alpha(), 255);
            QVERIFY(tree.visualItemRect(tree.topLevelItem(0)).height() >= size);
        }
    }

    // SmoothResample() gives the reference in single precision, while the tree scales in double.
    // The reference is corrected at the listed pixels and then has to equal the shown picture in
    // full, for each size from 8 to 64.
    void picturesAreScaledInDoublePrecision()
    {
        // Over every size and picture, the sums in double round these two pixels the other way.
        const std::tuple<int, int, QPoint, QRgb, QRgb> differing[]{
            {22, DirectoryView::NetworkDriveImage, {0, 14}, 0xff616a77, 0xff616b77},
            {21, DirectoryView::FloppyDriveImage, {4, 1}, 0xff24497f, 0xff244980}};
        TDirectoryView tree;
        for (int size = 8; size <= 64; ++size) {
            tree.SetImageSize(size);
            for (int image = 0; image < DirectoryView::NodeImageCount; ++image) {
                const QImage picture(QString::asprintf(":/kivaro/dirtree/BITMAP%02d.png", image));
                QImage inSingle = Masked(SmoothResample(picture, size, size), Qt::white);
                const QImage shown = tree.Images()[image].toImage().convertToFormat(inSingle.format());
                for (const auto& [atSize, ofImage, point, single, inDouble] : differing) {
                    if (atSize == size && ofImage == image) {
                        // Checking the old value first makes an entry that no longer differs fail
                        // the test instead of going unnoticed.
                        QCOMPARE(inSingle.pixel(point), single);
                        QCOMPARE(shown.pixel(point), inDouble);
                        inSingle.setPixel(point, inDouble);
                    }
                }
                QCOMPARE(shown, inSingle);
            }
        }
    }

    void theRealRootIsDriveC()
    {
        // Declared before the config that uses its path, so the folder is removed only after the
        // config is gone.
        const QTemporaryDir home;
        const ScratchConfig config(home.path().toUtf8());
        TDirectoryView tree;
        tree.SetSearchFile("PASSWD");
        tree.SetActive(true);
        // There is no ScratchDrive here, so this is the machine's own /etc. Folder and file are
        // both matched without regard to case and reported as the disk spells them.
        tree.SetSelected(tree.ExpandDirectory("c:\\ETC"));
        QCOMPARE(tree.Directory(), "C:\\etc\\");
        QCOMPARE(ToLocalPath(tree.Directory() + tree.FileName()), "/etc/passwd");

        QStringList shown;
        for (int i = 0; i < tree.topLevelItem(0)->childCount(); ++i)
            shown.append(tree.topLevelItem(0)->child(i)->text(0));
        const auto folders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
        QCOMPARE(shown, QDir::root().entryList(folders, QDir::Name | QDir::IgnoreCase));
    }
};

QTEST_MAIN(DirectoryViewTest)
#include "DirectoryViewTest.moc"
