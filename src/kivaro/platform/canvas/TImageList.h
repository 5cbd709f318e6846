#pragma once

#include <kivaro/Export.h>

#include <QColor>
#include <QImage>
#include <QList>

class QPainter;

namespace Kivaro::Platform {

/// Numbered pictures of one size, each with its transparent parts worked out once.
class KIVARO_EXPORT TImageList
{
public:
    explicit TImageList(QSize size) : FSize(size) {}

    QSize Size() const { return FSize; }

    /// Appends an empty slot and returns its index.
    int AddBlank();
    /// Puts `image` into a slot, with the pixels of `maskColor` transparent. An invalid colour stands for
    /// the image's own transparency: its alpha channel, or else the colour of its bottom-left pixel.
    void ReplaceMasked(int index, const QImage& image, const QColor& maskColor);

    /// Draws a picture at its own size; a valid `background` shows through its transparent parts.
    void Draw(QPainter& painter, QPoint at, int index, const QColor& background) const;

private:
    QSize FSize;
    QList<QImage> FImages;
};

/// The colour that is transparent in `image`: `fixed` when that is valid, none (an invalid colour) when
/// the image has an alpha channel, else that of its bottom-left pixel.
KIVARO_EXPORT QColor TransparentColorOf(const QImage& image, const QColor& fixed);
/// `image` with the pixels of that colour transparent.
KIVARO_EXPORT QImage Masked(const QImage& image, const QColor& maskColor = {});

} // namespace Kivaro::Platform
