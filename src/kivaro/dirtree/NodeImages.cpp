/*
 * Loads the tree's pictures from the resources BITMAP00 to BITMAP08, scales them to a square and
 * masks out white; the position in the list is the NodeImage value.
 */
#include <kivaro/dirtree/NodeImages.h>

#include <kivaro/platform/canvas/TImageList.h>
#include <kivaro/shared/SmoothResample.h>

namespace Kivaro::DirectoryView {

QList<QPixmap> LoadNodeImages(int size)
{
    QList<QPixmap> images;
    for (int i = 0; i < NodeImageCount; ++i) {
        const QImage picture(QString::asprintf(":/kivaro/dirtree/BITMAP%02d.png", i));
        // A list with a gap would shift the later indexes.
        if (picture.isNull())
            return {};
        const QImage scaled = SmoothResample(picture, size, size, TSumPrecision::Double);
        images.append(QPixmap::fromImage(Platform::Masked(scaled, Qt::white)));
    }
    return images;
}

} // namespace Kivaro::DirectoryView
