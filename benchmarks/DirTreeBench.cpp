#include "Bench.h"

#include <kivaro/dirtree/DirectoryView.h>
#include <kivaro/platform/drives/Drives.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <string>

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

/// A visible tree, and in it a folder of `count` sub-folders.
class WideFolder
{
public:
    WideFolder(const QDir& drive, int count) : FCount(count), FPath(drive.filePath(QString::number(count)))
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

void Run()
{
    const QTemporaryDir drive;
    Platform::SetMountTable([&] { return QList<Platform::TMount>{{QFile::encodeName(drive.path())}}; });
    WideFolder large(drive.path(), 10'000);
    WideFolder small(drive.path(), 1'000);

    const auto openLarge = [&] { large.Open(); };
    Bench::Report("open a folder of 10,000 sub-folders", "readdir over both levels",
                  Bench::Measure(openLarge, [&] { large.WalkBare(); }), 3);
    Bench::Report("open a folder of 10,000 sub-folders", "the same with 1,000",
                  Bench::Measure(openLarge, [&] { small.Open(); }), 15);
    Platform::SetMountTable({});
}

const Bench::Family DirTree("dirtree", Run);

} // namespace
