#pragma once

#include <kivaro/platform/canvas/TMetafile.h>

#include <QImage>
#include <QMetaType>

#include <optional>

namespace Kivaro::Platform {

/// A bitmap, a metafile or nothing. A QVariant converts it to and from a QImage, on which a metafile is
/// played:
///
/// ```cpp
/// #include <kivaro/barcode/CBarCode.h>
/// barcode.Picture().Bitmap().save("label.png");
/// barcode.property("Picture").value<QImage>().save("label.png");
/// ```
class KIVARO_EXPORT TPicture
{
public:
    TPicture() = default;
    TPicture(QImage bitmap) : FBitmap(std::move(bitmap)) {}
    TPicture(TMetafile metafile) : FMetafile(std::move(metafile)) {}

    QSize Size() const { return FMetafile ? FMetafile->Size() : FBitmap.size(); }
    bool IsEmpty() const { return Size().isEmpty(); }

    /// A null image unless the picture is a bitmap.
    const QImage& Bitmap() const { return FBitmap; }
    QImage& Bitmap() { return FBitmap; }
    /// Null unless the picture is a metafile.
    const TMetafile* Metafile() const { return FMetafile ? &*FMetafile : nullptr; }

private:
    QImage FBitmap;
    std::optional<TMetafile> FMetafile;
};

/// Whether a picture of this size is within reason: not empty, under 32,767 pixels a side and at most 256 MB.
KIVARO_EXPORT bool IsPictureSize(QSize size);
/// A bitmap of one colour, or a null image when `size` is no `IsPictureSize`.
KIVARO_EXPORT QImage BlankBitmap(QSize size, const QColor& color = Qt::white);

/// Replaces what the clipboard holds. A metafile goes there as `image/x-emf`, and nothing clears it.
KIVARO_EXPORT void SaveToClipboard(const TPicture& picture);
/// Puts a metafile on the clipboard as `image/x-wmf`.
KIVARO_EXPORT void SaveToClipAsWMF(const TMetafile& metafile);

} // namespace Kivaro::Platform

Q_DECLARE_METATYPE(Kivaro::Platform::TPicture)
