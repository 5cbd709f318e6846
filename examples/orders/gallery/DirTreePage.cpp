/*
 * Builds a gallery page with a directory tree on the left and three boxes on the right, which
 * choose its drives, search it and log what it finds. The boxes know nothing of each other and
 * work only through the setters and signals of the one tree. The tree is set up first, since the
 * boxes read their starting values from it, and activated last, when their handlers are connected.
 */
#include "Pages.h"

#include <kivaro/dirtree/DirectoryView.h>

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>

using namespace Kivaro;

namespace {

/// Opens and selects a local folder under the name that the tree, with the drives it lists now, gives it.
void ShowFolder(TDirectoryView* tree, const QString& localPath)
{
    // The path depends on the drive types set at the time of the call, so change those before
    // calling this.
    const QString path = Platform::ToDrivePath(localPath, DirectoryView::DriveKinds(tree->DriveType()));
    tree->SetSelected(tree->ExpandDirectory(path));
}

QWidget* DriveTypeBox(TDirectoryView* tree)
{
    const std::pair<TDirectoryView::TDriveType, const char*> types[]{
        {TDirectoryView::dtDRIVE_FIXED, "固定ディスク"},
        {TDirectoryView::dtDRIVE_REMOVABLE, "リムーバブル"},
        {TDirectoryView::dtDRIVE_CDROM, "CD-ROM"},
        {TDirectoryView::dtDRIVE_RAMDISK, "RAM ディスク"},
        {TDirectoryView::dtDRIVE_REMOTE, "ネットワーク"},
        {TDirectoryView::dtDRIVE_SHAREFOLDER, "共有フォルダー"}};
    constexpr int columns = 3;

    auto* box = new QGroupBox("表示するドライブ");
    auto* layout = new QGridLayout(box);
    for (const auto& [type, caption] : types) {
        auto* check = new QCheckBox(caption);
        check->setChecked(tree->DriveType().testFlag(type));
        // The table of types ends with this function, so each handler keeps its own copy of the
        // flag.
        QObject::connect(check, &QCheckBox::toggled, tree, [tree, type = type](bool on) {
            // The tree is built anew, and shows the same folder again, perhaps on another drive.
            const QString shown = Platform::ToLocalPath(tree->Directory());
            tree->SetDriveType(tree->DriveType().setFlag(type, on));
            tree->SetActive(true);
            // Without a local path to return to, the tree opens the home folder.
            ShowFolder(tree, shown.isEmpty() ? QDir::homePath() : shown);
        });
        // The count is read before the box is added: the fourth box sees 3 and goes to row 1,
        // column 0.
        layout->addWidget(check, layout->count() / columns, layout->count() % columns);
    }
    return box;
}

QWidget* SearchBox(TDirectoryView* tree)
{
    auto* directory = new QLineEdit;
    // The text goes to the tree as typed, so it must be a path in the tree's own naming, not a
    // local one.
    QObject::connect(directory, &QLineEdit::returnPressed, tree,
                     [=] { tree->SetSelected(tree->ExpandDirectory(directory->text())); });

    auto* localPath = new QLineEdit;
    localPath->setReadOnly(true);
    // Setting the text does not raise returnPressed, so this update cannot start another search.
    QObject::connect(tree, &TDirectoryView::OnChange, directory, [=] {
        directory->setText(tree->Directory());
        localPath->setText(Platform::ToLocalPath(tree->Directory()));
    });

    auto* patterns = new QLineEdit(tree->SearchFile());
    QObject::connect(patterns, &QLineEdit::editingFinished, tree,
                     [=] { tree->SetSearchFile(patterns->text()); });

    auto* imageSize = new QSpinBox;
    // The range comes before the value, which the spin box would otherwise clamp to its default
    // range.
    imageSize->setRange(8, 64);
    imageSize->setValue(tree->ImageSize());
    QObject::connect(imageSize, &QSpinBox::valueChanged, tree, &TDirectoryView::SetImageSize);

    auto* box = new QGroupBox("検索");
    auto* layout = new QFormLayout(box);
    layout->addRow("フォルダー", directory);
    layout->addRow("実際のパス", localPath);
    layout->addRow("探すファイル", patterns);
    layout->addRow("アイコンの大きさ", imageSize);
    return box;
}

QWidget* FindLog(TDirectoryView* tree)
{
    auto* log = new QTreeWidget;
    log->setHeaderLabels({"フォルダー", "見つかったファイル（OnFind）"});
    log->setRootIsDecorated(false);
    log->header()->setSectionResizeMode(QHeaderView::Stretch);
    QObject::connect(tree, &TDirectoryView::OnFind, log,
                     [log](QObject*, const QString& directory, const QString& fileName) {
                         log->insertTopLevelItem(0, new QTreeWidgetItem({directory, fileName}));
                     });
    return log;
}

} // namespace

QWidget* DirTreePage()
{
    auto* page = new QWidget;
    auto* tree = new TDirectoryView(page);
    tree->SetHideSelection(false);
    tree->SetImageSize(20);
    tree->SetSearchFile("*.txt;*.csv;*.pdf;*.conf");

    auto* layout = new QGridLayout(page);
    layout->addWidget(tree, 0, 0, 3, 1);
    layout->addWidget(DriveTypeBox(tree), 0, 1);
    layout->addWidget(SearchBox(tree), 1, 1);
    layout->addWidget(FindLog(tree), 2, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);

    // FindLog has connected its handler by now, so finds made from here on reach the log.
    tree->SetActive(true);
    ShowFolder(tree, QDir::homePath());
    return page;
}
