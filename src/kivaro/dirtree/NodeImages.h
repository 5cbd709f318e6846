#pragma once

#include <QList>
#include <QPixmap>

namespace Kivaro::DirectoryView {

/// The `ImageIndex` of the tree's nodes. Slot drive, pushpin and document are there for the application.
enum NodeImage {
    HardDiskImage,
    SlotDriveImage,
    NetworkDriveImage,
    CdRomImage,
    ClosedFolderImage,
    OpenFolderImage,
    PushpinImage,
    DocumentImage,
    FloppyDriveImage,
    NodeImageCount
};

/// All the pictures, `size` pixels square and with white made transparent; none when one cannot be loaded.
QList<QPixmap> LoadNodeImages(int size);

} // namespace Kivaro::DirectoryView
