#include <kivaro/dirtree/logic/TreePath.h>

#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/Text.h>

namespace Kivaro::DirectoryView {

namespace {

/// Two empty parts, the server and the share.
constexpr qsizetype ShareRootParts = 4;

QString RootOf(const QString& rootText)
{
    return rootText.startsWith(u'[') ? rootText.mid(1, 2) : rootText;
}

QStringList PartsOf(const QString& path)
{
    // Quotes may also belong to the names, as in a Directory that the tree itself has reported.
    const bool quotesAreLiteral = path.contains(u'"') && Platform::Folder::At(path).Exists();
    return quotesAreLiteral ? path.split(u'\\') : SplitText(path, u"\\");
}

} // namespace

TreePath TreePath::Parse(const QString& path)
{
    const QStringList parts = PartsOf(path);
    const bool isShare =
        parts.size() >= ShareRootParts && Platform::IsBlank(parts[0]) && Platform::IsBlank(parts[1]);

    TreePath result =
        isShare ? TreePath{QStringLiteral("\\\\%1\\%2").arg(parts[2], parts[3]), parts.mid(ShareRootParts)}
                : TreePath{DriveText(parts[0]), parts.mid(1)};
    if (result.Folders.endsWith(QString()))
        result.Folders.removeLast();
    return result;
}

QString TreePath::Directory() const
{
    return (QStringList{RootOf(RootText)} + Folders).join(u'\\') + u'\\';
}

Platform::Folder TreePath::Folder() const
{
    Platform::Folder folder = Platform::Folder::Root(RootOf(RootText));
    for (const QString& name : Folders)
        folder = folder.Child(name);
    return folder;
}

QString DriveText(const QString& drive)
{
    return u'[' + drive + u']';
}

} // namespace Kivaro::DirectoryView
