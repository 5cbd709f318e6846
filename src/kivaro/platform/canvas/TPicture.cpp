/*
 * Creates bitmaps within a size limit, turns pictures into images and puts them on the clipboard.
 * A metafile stays a vector format on the clipboard, but is drawn onto a bitmap when a QImage is
 * asked for.
 */
#include <kivaro/platform/canvas/TPicture.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

namespace Kivaro::Platform {

namespace {

void SetClipboardData(const QString& mimeType, const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(mimeType, bytes);
    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(data);
}

/// A metafile is played onto a white sheet of its size.
QImage ImageOf(const TPicture& picture)
{
    const TMetafile* metafile = picture.Metafile();
    if (!metafile)
        return picture.Bitmap();
    QImage sheet = BlankBitmap(metafile->Size());
    // The sheet is null when the metafile's size fails IsPictureSize, and a painter cannot begin
    // on a null image.
    if (!sheet.isNull()) {
        QPainter painter(&sheet);
        metafile->Draw(painter, sheet.rect());
    }
    return sheet;
}

// So that a picture property serves what knows only Qt's types, such as item views.
[[maybe_unused]] const bool ConvertsToImage = QMetaType::registerConverter<TPicture, QImage>(ImageOf) &&
                                              QMetaType::registerConverter<QImage, TPicture>();

} // namespace

bool IsPictureSize(QSize size)
{
    constexpr int sideLimit = 32767;
    constexpr int maxPixels = 64 << 20;
    // The sides are tested before the product, which then stays below 32767 * 32767 and fits an
    // int. At four bytes a pixel, 8192 x 8192 is exactly the 256 MB allowed.
    return !size.isEmpty() && size.width() < sideLimit && size.height() < sideLimit &&
           size.width() * size.height() <= maxPixels;
}

QImage BlankBitmap(QSize size, const QColor& color)
{
    if (!IsPictureSize(size))
        return {};
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(color.rgb());
    return bitmap;
}

void SaveToClipboard(const TPicture& picture)
{
    // This also catches a metafile whose sheet is empty, whatever it has recorded.
    if (picture.IsEmpty())
        QGuiApplication::clipboard()->clear();
    else if (const TMetafile* metafile = picture.Metafile())
        SetClipboardData(QStringLiteral("image/x-emf"), ToEmf(*metafile));
    else
        QGuiApplication::clipboard()->setImage(picture.Bitmap());
}

void SaveToClipAsWMF(const TMetafile& metafile)
{
    SetClipboardData(QStringLiteral("image/x-wmf"), ToWmf(metafile));
}

} // namespace Kivaro::Platform
