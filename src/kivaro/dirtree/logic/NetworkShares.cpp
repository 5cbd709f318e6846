#include <kivaro/dirtree/logic/NetworkShares.h>

#include <QCoreApplication>

namespace Kivaro::DirectoryView {

using Platform::TNetResource;

namespace {

bool Admits(const QStringList& names, const QString& name)
{
    return names.isEmpty() || names.contains(name.toUpper());
}

bool MayDescendInto(const TNetResource& entry, const ShareFilter& filter)
{
    if (entry.Type == TNetResource::Print)
        return false;
    if (entry.DisplayType == TNetResource::Domain)
        return Admits(filter.Domains, entry.RemoteName);
    if (entry.DisplayType == TNetResource::Server)
        return Admits(filter.Servers, QString(entry.RemoteName).remove(QStringLiteral("\\\\")));
    return true;
}

} // namespace

int GetNetworkResource(QStringList& list, const TNetResource* resource, const ShareFilter& filter)
{
    try {
        QCoreApplication::processEvents();
        const Platform::TNetListing entries = Platform::EnumerateNetwork(resource);
        if (!entries)
            return NetworkNotOpened;

        for (const TNetResource& entry : *entries) {
            QCoreApplication::processEvents();
            if (entry.Provider != Platform::SmbProvider || entry.Scope == TNetResource::Remembered)
                continue;
            if (entry.Type == TNetResource::Disk && !entry.RemoteName.isEmpty())
                list.append(entry.RemoteName.toUpper());
            if (MayDescendInto(entry, filter))
                GetNetworkResource(list, &entry, filter);
        }
        return static_cast<int>(list.size());
    } catch (...) {
        return NetworkInterrupted;
    }
}

} // namespace Kivaro::DirectoryView
