#pragma once

#include <kivaro/platform/controls/TCustomTreeView.h>
#include <kivaro/platform/drives/Folder.h>
#include <kivaro/platform/drives/MountTable.h>

namespace Kivaro {

/// A tree of the machine's drives, the network's shares and their folders. It reads a folder when the user
/// opens it, and reports which of the files in `SearchFile` the selected folder holds. It only ever reads.
///
/// ```cpp
/// auto* tree = new TDirectoryView(this);
/// tree->SetSearchFile("*.csv;*.txt");
/// connect(tree, &TDirectoryView::OnFind, this, [](QObject*, const QString& dir, const QString& files) {
///     qDebug() << files << "in" << Platform::ToLocalPath(dir);
/// });
/// tree->SetActive(true);
/// tree->SetSelected(tree->ExpandDirectory("C:\\home\\data"));
/// ```
///
/// Paths are drive paths, in which "/" is `C:\`; see DrivePaths.h. A node's children are made anew each time
/// it opens, so keep paths and not pointers to nodes.
class KIVARO_EXPORT TDirectoryView : public Platform::TCustomTreeView
{
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive STORED false DESIGNABLE false)
    Q_PROPERTY(Kivaro::TDirectoryView::TAttributes Attributes READ Attributes WRITE SetAttributes)
    Q_PROPERTY(QString Directory READ Directory STORED false)
    Q_PROPERTY(QStringList DomainList READ DomainList WRITE SetDomainList)
    Q_PROPERTY(Kivaro::TDirectoryView::TDriveTypes DriveType READ DriveType WRITE SetDriveType)
    Q_PROPERTY(QString FileName READ FileName STORED false)
    Q_PROPERTY(int ImageSize READ ImageSize WRITE SetImageSize)
    Q_PROPERTY(QString SearchFile READ SearchFile WRITE SetSearchFile)
    Q_PROPERTY(QStringList ServerList READ ServerList WRITE SetServerList)
    Q_PROPERTY(bool AutoExpand READ AutoExpand WRITE SetAutoExpand)
    Q_PROPERTY(int ChangeDelay READ ChangeDelay WRITE SetChangeDelay)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(bool HotTrack READ HotTrack WRITE SetHotTrack)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool RightClickSelect READ RightClickSelect WRITE SetRightClickSelect)
    Q_PROPERTY(bool RowSelect READ RowSelect WRITE SetRowSelect)
    Q_PROPERTY(bool ShowButtons READ ShowButtons WRITE SetShowButtons)
    Q_PROPERTY(bool ShowLines READ ShowLines WRITE SetShowLines)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop STORED false DESIGNABLE false)
    Q_PROPERTY(bool ToolTips READ ToolTips WRITE SetToolTips)

public:
    enum TDriveType {
        dtNone = 0,
        dtDRIVE_REMOVABLE = 1,
        dtDRIVE_FIXED = 2,
        dtDRIVE_REMOTE = 4,
        dtDRIVE_CDROM = 8,
        dtDRIVE_RAMDISK = 16,
        /// The network's disk shares, listed after the drives.
        dtDRIVE_SHAREFOLDER = 32
    };
    Q_DECLARE_FLAGS(TDriveTypes, TDriveType)
    Q_FLAG(TDriveTypes)

    /// Folder.h says which entries have each attribute.
    enum TAttribute {
        atNone = 0,
        atReadOnly = Platform::faReadOnly,
        atHidden = Platform::faHidden,
        atSysFile = Platform::faSysFile,
        atDirectory = Platform::faDirectory,
        atArchive = Platform::faArchive
    };
    Q_DECLARE_FLAGS(TAttributes, TAttribute)
    Q_FLAG(TAttributes)

    explicit TDirectoryView(QWidget* parent = nullptr);

    /// The tree is empty until this is assigned. Each assignment, even of false, builds the roots anew and
    /// leaves it true. In the designer the value is only stored.
    bool Active() const { return FActive; }
    void SetActive(bool value);

    /// The kinds of root that the next `SetActive` lists. By default the fixed drives.
    TDriveTypes DriveType() const { return FDriveType; }
    void SetDriveType(TDriveTypes value) { FDriveType = value; }
    /// When not empty, the only domains in which shares are looked for. Kept in upper case, sorted and
    /// without duplicates.
    QStringList DomainList() const { return FDomainList; }
    void SetDomainList(const QStringList& value);
    /// The same for the servers, which are named without backslashes.
    QStringList ServerList() const { return FServerList; }
    void SetServerList(const QStringList& value);

    /// The attributes that a folder or a file may have and still be found from now on. By default all.
    TAttributes Attributes() const { return FAttributes; }
    void SetAttributes(TAttributes value) { FAttributes = value; }
    /// The patterns to look for in the selected folder, as in "*.txt;*.csv". A change searches again.
    QString SearchFile() const { return FSearchFile; }
    void SetSearchFile(const QString& value);

    /// The folder that was selected last, as in `C:\home\data\`.
    QString Directory() const { return FDirectory; }
    /// The first match there of each pattern that has one, joined with ";".
    QString FileName() const { return FFileName; }

    /// The edge of the nodes' pictures in pixels, from 8 to 64.
    int ImageSize() const { return FImageSize; }
    void SetImageSize(int value);

    /// Opens the folders on the way to `Path`, which may be in any case, and returns its node without
    /// selecting it. When there is no such node, the root is closed and the result is null.
    Platform::TTreeNode* ExpandDirectory(const QString& Path);

Q_SIGNALS:
    /// The folder that is becoming the selection holds at least one of the files of `SearchFile`.
    /// It comes between `OnChanging` and `OnChange`.
    void OnFind(QObject* Sender, const QString& Directory, const QString& FileName);

protected:
    /// These raise their events, but no handler can refuse.
    bool CanExpand(Platform::TTreeNode* node) override;
    bool CanCollapse(Platform::TTreeNode* node) override;
    bool CanChange(Platform::TTreeNode* node) override;

private:
    void AddDriveRoots();
    void AddShareRoots(const QStringList& shares);
    void AddFirst();
    void AddTree(QTreeWidgetItem* node, int levels);
    Platform::TTreeNode* ExpandChildPath(Platform::TTreeNode* node, const QStringList& folders);

    bool FActive = false;
    TAttributes FAttributes{atReadOnly, atHidden, atSysFile, atDirectory, atArchive};
    QString FDirectory;
    QString FFileName;
    QStringList FDomainList;
    TDriveTypes FDriveType = dtDRIVE_FIXED;
    int FImageSize = 16;
    QString FSearchFile;
    QStringList FServerList;
    /// Counts the rebuilds, so that one that was waiting for the network sees that another has overtaken it.
    unsigned FRebuilds = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TDirectoryView::TDriveTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDirectoryView::TAttributes)

namespace DirectoryView {

/// The kinds of drive that a tree of these drive types lists, so that a local path gets the name under which
/// that tree shows it:
///
/// ```cpp
/// tree->ExpandDirectory(Platform::ToDrivePath(path, DirectoryView::DriveKinds(tree->DriveType())));
/// ```
KIVARO_EXPORT QList<Platform::TDriveKind> DriveKinds(TDirectoryView::TDriveTypes types);

} // namespace DirectoryView

} // namespace Kivaro
