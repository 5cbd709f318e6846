/*
 * Fills a tree of drives, shares and folders as it is opened. SetActive makes the roots and reads
 * one level below them; opening a node goes through CanExpand, which reads that folder afresh, and
 * selecting one goes through CanChange, which searches it for SearchFile. ExpandDirectory takes
 * the same route as a user who opens folder after folder. Events raised on the way may rebuild the
 * tree, so a node is watched through a persistent index and checked before it is used again.
 */
#include <kivaro/dirtree/TDirectoryView.h>

#include <kivaro/dirtree/NodeImages.h>
#include <kivaro/dirtree/logic/NetworkShares.h>
#include <kivaro/dirtree/logic/TreePath.h>
#include <kivaro/platform/drives/Drives.h>
#include <kivaro/shared/Text.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace Kivaro {

using namespace DirectoryView;
using namespace Platform;

namespace {

constexpr int MinImageSize = 8;
constexpr int MaxImageSize = 64;

struct RootKind {
    TDriveKind Kind;
    TDirectoryView::TDriveType ListedBy;
    NodeImage Image;
};

// Read in both directions: AddDriveRoots goes from a drive's kind to its flag and picture,
// DriveKinds from flags to kinds in the order of these rows.
constexpr RootKind RootKinds[] = {
    {TDriveKind::Removable, TDirectoryView::dtDRIVE_REMOVABLE, FloppyDriveImage},
    {TDriveKind::Fixed, TDirectoryView::dtDRIVE_FIXED, HardDiskImage},
    {TDriveKind::Remote, TDirectoryView::dtDRIVE_REMOTE, NetworkDriveImage},
    {TDriveKind::CdRom, TDirectoryView::dtDRIVE_CDROM, CdRomImage},
    {TDriveKind::RamDisk, TDirectoryView::dtDRIVE_RAMDISK, HardDiskImage},
};

// The result must be kept in a named variable, since the cursor is restored as soon as the guard
// is destroyed.
[[nodiscard]] auto ShowHourglass()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard(QGuiApplication::restoreOverrideCursor);
}

QStringList UpperCaseSet(QStringList names)
{
    // Upper case comes first, so that "Sales" and "SALES" count as duplicates.
    for (QString& name : names)
        name = name.toUpper();
    names.sort();
    names.removeDuplicates();
    return names;
}

int MaskOf(TDirectoryView::TAttributes attributes)
{
    return static_cast<int>(attributes.toInt());
}

TreePath PathOf(const QTreeWidgetItem* node)
{
    QStringList folders;
    // The walk goes upwards, so names are put in front: data below home below a root gives that
    // root's text and the folders home, data. A root has no folders.
    for (; node->parent(); node = node->parent())
        folders.prepend(node->text(0));
    return {node->text(0), folders};
}

/// Nodes for the sub-folders of `folder`, `levels` deep. They are complete before the tree sees them, which
/// spares it a notice for each.
QList<QTreeWidgetItem*> FolderNodes(const Folder& folder, int mask, int levels)
{
    QList<QTreeWidgetItem*> nodes;
    for (const QString& name : folder.SubFolders(mask)) {
        nodes.append(new TTreeNode(name, ClosedFolderImage));
        if (levels > 1)
            nodes.last()->addChildren(FolderNodes(folder.Child(name), mask, levels - 1));
    }
    return nodes;
}

QStringList FirstMatches(const Folder& folder, const QString& patterns, int mask)
{
    QStringList names;
    // One name at most per pattern; a file that is the first match of two patterns is listed
    // twice.
    for (const QString& pattern : SplitText(patterns, u";")) {
        if (const QString name = folder.FindFirst(pattern, mask); !name.isEmpty())
            names.append(name);
    }
    return names;
}

} // namespace

TDirectoryView::TDirectoryView(QWidget* parent) : TCustomTreeView(parent)
{
    SetReadOnly(true);
    // The setter is called with the default because it also loads the pictures.
    SetImageSize(FImageSize);
}

// Properties

void TDirectoryView::SetDomainList(const QStringList& value)
{
    FDomainList = UpperCaseSet(value);
}

void TDirectoryView::SetServerList(const QStringList& value)
{
    FServerList = UpperCaseSet(value);
}

void TDirectoryView::SetImageSize(int value)
{
    FImageSize = std::clamp(value, MinImageSize, MaxImageSize);
    // If the pictures cannot be loaded, those set before stay in use.
    if (const QList<QPixmap> images = LoadNodeImages(FImageSize); !images.isEmpty())
        SetImages(images);
}

void TDirectoryView::SetSearchFile(const QString& value)
{
    if (StoreIfChanged(FSearchFile, value) && !Designing() && Highlighted())
        CanChange(Highlighted());
}

// The roots

void TDirectoryView::SetActive(bool value)
{
    FActive = value;
    if (Designing())
        return;

    const auto hourglass = ShowHourglass();
    // The number identifies this run. If run 5 waits for the network and a handler assigns Active,
    // run 6 builds the roots; run 5 then sees 6 in FRebuilds and leaves without adding its shares
    // to them.
    const unsigned rebuild = ++FRebuilds;
    DeleteChildren(invisibleRootItem());
    AddDriveRoots();

    if (FDriveType.testFlag(dtDRIVE_SHAREFOLDER)) {
        const QPointer alive(this);
        QStringList shares;
        const int count = GetNetworkResource(shares, nullptr, {FDomainList, FServerList});
        // Events were processed meanwhile.
        if (!alive || rebuild != FRebuilds)
            return;
        if (count > 0)
            AddShareRoots(shares);
    }

    // Comes after both sorts of root, so that shares are filled too. One level is enough to show
    // which roots can be opened.
    AddFirst();
    FActive = true;
}

void TDirectoryView::AddDriveRoots()
{
    for (const TDrive& drive : Drives()) {
        const RootKind& kind = *std::ranges::find(RootKinds, drive.Mount.Kind, &RootKind::Kind);
        // A drive is listed if it has a letter to name its root by and DriveType includes its
        // kind.
        if (!drive.Letter.isNull() && FDriveType.testFlag(kind.ListedBy))
            addTopLevelItem(new TTreeNode(DriveText(QString(drive.Letter) + u':'), kind.Image));
    }
}

void TDirectoryView::AddShareRoots(const QStringList& shares)
{
    // Keeps the entries that contain two backslashes in a row, as a share's name does.
    for (const QString& share : shares.filter(u"\\\\"))
        addTopLevelItem(new TTreeNode(share, NetworkDriveImage));
}

// Filling

void TDirectoryView::AddFirst()
{
    for (int i = 0; i < topLevelItemCount(); ++i)
        AddTree(topLevelItem(i), 1);
}

void TDirectoryView::AddTree(QTreeWidgetItem* node, int levels)
{
    // Without this a second reading would list the folders twice. It also deletes the nodes
    // further down, so pointers to them and their open state are lost.
    DeleteChildren(node);
    node->addChildren(FolderNodes(PathOf(node).Folder(), MaskOf(FAttributes), levels));
}

bool TDirectoryView::CanExpand(TTreeNode* node)
{
    // Watched before the base class is called, because a handler run there may delete the node.
    // The base's answer is ignored, and true is returned even for a node that has gone.
    const QPersistentModelIndex alive = Watch(node);
    TCustomTreeView::CanExpand(node);
    if (!alive.isValid())
        return true;

    const auto hourglass = ShowHourglass();
    // The second level tells which of the children get a button.
    AddTree(node, 2);
    // Roots have no parent and keep the picture of their drive or share.
    if (node->Parent())
        node->SetImageIndex(OpenFolderImage);
    return true;
}

bool TDirectoryView::CanCollapse(TTreeNode* node)
{
    const QPersistentModelIndex alive = Watch(node);
    TCustomTreeView::CanCollapse(node);
    if (alive.isValid() && node->Parent())
        node->SetImageIndex(ClosedFolderImage);
    return true;
}

// Searching

bool TDirectoryView::CanChange(TTreeNode* node)
{
    const QPersistentModelIndex alive = Watch(node);
    TCustomTreeView::CanChange(node);
    // A handler that has selected another node has had that one searched.
    if (!alive.isValid() || node != Highlighted())
        return true;

    // Copies, so that each handler gets the same values whatever an earlier one selects.
    const TreePath path = PathOf(node);
    const QString directory = path.Directory();
    const QString fileName = FirstMatches(path.Folder(), FSearchFile, MaskOf(FAttributes)).join(u';');
    // Both are stored before the signal, so a handler can read them from the tree as well. Without
    // a match FileName becomes empty and no OnFind is raised.
    FDirectory = directory;
    FFileName = fileName;
    if (!fileName.isEmpty())
        Q_EMIT OnFind(this, directory, fileName);
    return true;
}

// Opening a path

TTreeNode* TDirectoryView::ExpandDirectory(const QString& Path)
{
    const TreePath path = TreePath::Parse(Path);
    for (int i = 0; i < topLevelItemCount(); ++i) {
        TTreeNode* root = TTreeNode::Of(topLevelItem(i));
        if (!root || root->Text().toUpper() != path.RootText.toUpper())
            continue;

        const QPersistentModelIndex alive = Watch(root);
        // A path without folders returns the root itself, unopened. The first root with the right
        // name decides; later ones are not tried.
        TTreeNode* found = ExpandChildPath(root, path.Folders);
        // A handler may have deleted the root on the way, so it is closed just if it still exists.
        if (!found && alive.isValid())
            root->setExpanded(false);
        return found;
    }
    return nullptr;
}

TTreeNode* TDirectoryView::ExpandChildPath(TTreeNode* node, const QStringList& folders)
{
    for (const QString& name : folders) {
        // A node that is open already is read again all the same: the folder may be new.
        const QPersistentModelIndex alive = Watch(node);
        // setExpanded does nothing to a node that is open, so the reading is asked for directly.
        if (node->isExpanded())
            CanExpand(node);
        else
            node->setExpanded(true);
        if (!alive.isValid())
            return nullptr;

        // The exact spelling wins where a file system holds both Data and data; otherwise case is
        // ignored. The search follows the reading, which has replaced the children. The last
        // folder is found but not opened.
        TTreeNode* exact = node->Find(name, Qt::CaseSensitive);
        node = exact ? exact : node->Find(name, Qt::CaseInsensitive);
        if (!node)
            return nullptr;
    }
    return node;
}

QList<TDriveKind> DirectoryView::DriveKinds(TDirectoryView::TDriveTypes types)
{
    QList<TDriveKind> kinds;
    for (const RootKind& kind : RootKinds) {
        // Fixed and CD-ROM flags give the kinds Fixed and CdRom; dtDRIVE_SHAREFOLDER has no row
        // and adds nothing.
        if (types.testFlag(kind.ListedBy))
            kinds.append(kind.Kind);
    }
    return kinds;
}

} // namespace Kivaro

#include "moc_TDirectoryView.cpp"
