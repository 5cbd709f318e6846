#include "Bench.h"

#include <kivaro/dirtree/DirectoryView.h>
#include <kivaro/platform/drives/Drives.h>

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include <dirent.h>

using namespace Kivaro;

namespace {

/// Reads `levels` levels of folders and returns how many folders it saw.
int Walk(const std::string& path, int levels)
{
    DIR* folder = opendir(path.c_str());
    if (!folder)
        return 0;
    int count = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_type == DT_DIR && entry->d_name[0] != '.')
            count += 1 + (levels > 1 ? Walk(path + '/' + entry->d_name, levels - 1) : 0);
    }
    closedir(folder);
    return count;
}

/// A visible tree, and in it a folder of `count` sub-folders, called `name` in the drive.
class WideFolder
{
public:
    WideFolder(const QDir& drive, const QString& name, int count) : FCount(count), FPath(drive.filePath(name))
    {
        for (int i = 0; i < count; ++i)
            QDir().mkpath(FPath + QStringLiteral("/Order%1").arg(i));
        FTree.SetActive(true);
        FTree.show();
        FNode = FTree.ExpandDirectory(Platform::ToDrivePath(FPath));
    }

    /// Opens the node and has the result laid out and painted, then closes it for the next run.
    void Open()
    {
        FNode->setExpanded(true);
        FTree.scrollToItem(FNode);
        QCoreApplication::processEvents();
        Check(FNode->childCount());
        FNode->setExpanded(false);
    }

    void WalkBare() const { Check(Walk(FPath.toStdString(), 2)); }

private:
    void Check(int found) const
    {
        if (found != FCount)
            qFatal("Found %d of %d folders", found, FCount);
    }

    int FCount;
    QString FPath;
    TDirectoryView FTree;
    Platform::TTreeNode* FNode = nullptr;
};

/// A table of `count` mounts in the format of the system's, each a RAM disk of its own, numbered from
/// `first` on.
QByteArray MountTable(int count, int first = 0)
{
    QByteArray table = "21 1 254:0 / / rw - ext4 /dev/vda rw\n";
    for (int i = first; i < first + count; ++i)
        table += QByteArray::number(22 + i) + " 21 0:" + QByteArray::number(100 + i) + " / /srv/cache/" +
                 QByteArray::number(i) + " rw - tmpfs tmpfs rw\n";
    return table;
}

/// Reading the drives costs about as much for each mount, however many there are, where a walk through
/// all for each would cost eight times as much for each of eight times the mounts.
void MeasureDrives()
{
    // The letters are kept apart from the user's.
    const QTemporaryDir config;
    const QByteArray userConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const auto restore = qScopeGuard([&] {
        Platform::SetMountTable({});
        qputenv("XDG_CONFIG_HOME", userConfig);
    });
    const QByteArray many = MountTable(8'000);
    // The same mounts in eight tables, so that as many letters are asked for.
    std::vector<QByteArray> few;
    for (int i = 0; i < 8; ++i)
        few.push_back(MountTable(1'000, i * 1'000));
    const QByteArray* table = &many;
    Platform::SetMountTable([&] { return Platform::ParseMountTable(*table); });
    const auto driveC = [&](const QByteArray& with) {
        table = &with;
        if (Platform::MountPointOf(QStringLiteral("C:")) != "/")
            qFatal("C: is not the root");
    };
    // The first reading gives the letters.
    driveC(many);
    std::vector<Bench::Work> findInFew;
    for (const QByteArray& with : few)
        findInFew.push_back([&driveC, &with] { driveC(with); });
    Bench::ReportGrowth(
        "find C: among 8,000 mounts", "among 1,000 in each of eight tables",
        "among 1,000 in one table, again and again", [&] { driveC(many); }, findInFew);
}

void Run()
{
    MeasureDrives();
    const QTemporaryDir drive;
    Platform::SetMountTable([&] { return QList<Platform::TMount>{{QFile::encodeName(drive.path())}}; });
    WideFolder large(drive.path(), "large", 10'000);
    std::vector<std::unique_ptr<WideFolder>> small;
    for (int i = 0; i < 10; ++i)
        small.push_back(std::make_unique<WideFolder>(drive.path(), "small" + QString::number(i), 1'000));

    const auto openLarge = [&] { large.Open(); };
    Bench::Report("open a folder of 10,000 sub-folders", "readdir over both levels",
                  Bench::Measure(openLarge, [&] { large.WalkBare(); }), 3);
    std::vector<Bench::Work> openSmall;
    for (const auto& folder : small)
        openSmall.push_back([folder = folder.get()] { folder->Open(); });
    Bench::ReportGrowth("open a folder of 10,000 sub-folders",
                        "ten folders of 1,000, each in a tree of its own",
                        "one folder of 1,000, again and again", openLarge, openSmall);
    Platform::SetMountTable({});
}

const Bench::Family DirTree("dirtree", Run);

} // namespace
