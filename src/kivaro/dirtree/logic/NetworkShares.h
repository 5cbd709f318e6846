#pragma once

#include <kivaro/platform/drives/Network.h>

#include <QStringList>

namespace Kivaro::DirectoryView {

/// The domains and servers to look into, in upper case. An empty list admits all.
struct ShareFilter {
    QStringList Domains;
    QStringList Servers;
};

inline constexpr int NetworkInterrupted = -1;
inline constexpr int NetworkNotOpened = -2;

/// Adds the disk shares below `resource` (null for the whole network) to `list`, in upper case. Returns the
/// size of the list, or one of the two failures; what fails further down is passed over.
///
/// A network can be slow, so the application's events are processed along the way.
int GetNetworkResource(QStringList& list, const Platform::TNetResource* resource, const ShareFilter& filter);

} // namespace Kivaro::DirectoryView
