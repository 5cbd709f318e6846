/*
 * Answers what the network, a domain or a server holds, from the mounted SMB shares unless
 * SetNetwork has put another function in place. The default answer builds one path of domain,
 * server and share for each mounted share, picks the level below the container and merges names
 * that differ only in case.
 */
#include <kivaro/platform/drives/Network.h>

#include <kivaro/platform/drives/Drives.h>

#include <QMap>

#include <array>
#include <utility>

namespace Kivaro::Platform {

namespace {

std::function<TNetListing(const TNetResource*)>& Replacement()
{
    static std::function<TNetListing(const TNetResource*)> enumerate;
    return enumerate;
}

/// The way to each mounted share: its domain, its server, itself.
QList<std::array<TNetResource, 3>> MountedShares()
{
    QList<std::array<TNetResource, 3>> shares;
    // A server is in one domain, whichever accounts its shares were mounted with.
    QMap<QString, QString> domains;
    for (const TDrive& drive : Drives()) {
        const TMount& mount = drive.Mount;
        if (mount.Share.isEmpty())
            continue;
        // The two leading backslashes make two empty parts, so parts 0 to 2 of `\\server\share`
        // give `\\SERVER`. Upper case makes one key of all spellings.
        const QString server = mount.Share.section(u'\\', 0, 2).toUpper();
        if (!domains.contains(server))
            domains.insert(server, mount.Domain);
        shares.append({TNetResource{domains[server], TNetResource::Domain},
                       TNetResource{server, TNetResource::Server},
                       TNetResource{mount.Share, TNetResource::Share, TNetResource::Disk}});
    }
    return shares;
}

TNetListing EnumerateMountedShares(const TNetResource* container)
{
    if (container && container->DisplayType == TNetResource::Share)
        return std::nullopt;

    // The level to list: 0 for domains, 1 for servers, 2 for shares. The container is matched one
    // level up, so for a server `way[1]` is compared and `way[2]` is listed.
    const size_t level = !container ? 0 : container->DisplayType == TNetResource::Domain ? 1 : 2;
    QMap<QString, TNetResource> found;
    for (const auto& way : MountedShares()) {
        if (!container || way[level - 1].RemoteName.toUpper() == container->RemoteName.toUpper())
            found.insert(way[level].RemoteName.toUpper(), way[level]);
    }
    return found.values();
}

} // namespace

TNetListing EnumerateNetwork(const TNetResource* container)
{
    return Replacement() ? Replacement()(container) : EnumerateMountedShares(container);
}

void SetNetwork(std::function<TNetListing(const TNetResource*)> enumerate)
{
    Replacement() = std::move(enumerate);
}

} // namespace Kivaro::Platform
