#include <kivaro/dirtree/NodeImages.h>

#include <kivaro/shared/SmoothResample.h>

#include <QBitmap>

namespace Kivaro::DirectoryView {

QList<QPixmap> LoadNodeImages(int size)
{
    QList<QPixmap> images;
    for (int i = 0; i < NodeImageCount; ++i) {
        const QImage picture(QString::asprintf(":/kivaro/dirtree/BITMAP%02d.png", i));
        if (picture.isNull())
            return {};
        QPixmap image = QPixmap::fromImage(SmoothResample(picture, size, size));
        image.setMask(image.createMaskFromColor(Qt::white));
        images.append(image);
    }
    return images;
}

} // namespace Kivaro::DirectoryView
