#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <functional>

using Drawing = std::function<void(QPainter&)>;

/// What `draw` leaves on white paper, on a screen with `scale` device pixels to the pixel.
inline QImage Drawn(QSize size, const Drawing& draw, int scale = 1)
{
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    return image;
}

/// The smallest rectangle around the pixels that differ from `paper`.
inline QRect InkBounds(const QImage& image, const QColor& paper = Qt::white)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != paper.rgba())
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

/// A fixed-pitch font without antialiasing, in which a full-width character is `pixels` wide.
inline QFont SharpFont(int pixels)
{
    QFont font("IPAGothic");
    font.setPixelSize(pixels);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

/// A tile of 3 by 2 blue pixels with a red one in its first corner.
inline QPixmap MarkedTile()
{
    QImage tile(3, 2, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::red);
    return QPixmap::fromImage(tile);
}
