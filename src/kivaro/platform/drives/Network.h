#pragma once

#include <kivaro/Export.h>

#include <QList>
#include <QString>

#include <functional>
#include <optional>

/// \file
/// The network as a tree: domains hold servers, and servers hold shares. By default it consists of the SMB
/// shares that are mounted on this machine.
namespace Kivaro::Platform {

/// The provider of SMB resources.
inline constexpr QStringView SmbProvider = u"Microsoft Windows Network";

struct TNetResource {
    enum TDisplayType { Generic, Domain, Server, Share };
    enum TType { Any, Disk, Print };
    /// A remembered resource is one that was connected once and cannot be reached now.
    enum TScope { Connected, GlobalNet, Remembered };

    /// `SALES`, `\\server` or `\\server\share`.
    QString RemoteName;
    TDisplayType DisplayType = Generic;
    TType Type = Any;
    TScope Scope = GlobalNet;
    QString Provider = SmbProvider.toString();
};

/// What a container holds, or nothing when it cannot be opened.
using TNetListing = std::optional<QList<TNetResource>>;

/// Lists `container`, or for null the top of the network.
KIVARO_EXPORT TNetListing EnumerateNetwork(const TNetResource* container);

/// Replaces `EnumerateNetwork`. An empty function brings the mounted shares back. The folders of a share
/// are still read through the mount that names it; see `SetMountTable`.
KIVARO_EXPORT void SetNetwork(std::function<TNetListing(const TNetResource* container)> enumerate);

} // namespace Kivaro::Platform
