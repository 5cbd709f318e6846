#pragma once

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <functional>
#include <utility>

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

/// A column "ratio" of device pixels to the pixel: a plain screen, and those at 125 %, 150 % and 175 %.
inline void AddScreenRatios()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75})
        QTest::addRow("%g", ratio) << ratio;
}

/// What a widget paints into an image of `ratio` device pixels to the pixel, on white; the image is in
/// device pixels.
inline QImage Rendered(QWidget& widget, qreal ratio)
{
    QImage image((QSizeF(widget.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

/// The colours along a line of `count` pixels from `from`, each with the number of pixels that it lasts.
inline QList<std::pair<QColor, int>> Runs(const QImage& image, QPoint from, QPoint step, int count)
{
    QList<std::pair<QColor, int>> runs;
    for (QPoint at = from; count-- > 0; at += step) {
        const QColor color = image.pixelColor(at);
        if (!runs.isEmpty() && runs.last().first == color)
            ++runs.last().second;
        else
            runs.append({color, 1});
    }
    return runs;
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
