#pragma once

#include <kivaro/Export.h>
#include <kivaro/platform/canvas/TRect.h>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QSize>

#include <variant>
#include <vector>

class QPainter;

namespace Kivaro::Platform {

/// A vector picture of filled rectangles and lines of text, which stays sharp at any size.
///
/// ```cpp
/// TMetafile picture({100, 40});
/// picture.FillRect({0, 0, 100, 40}, Qt::white);
/// picture.TextOut({4, 4}, "4901234", font, Qt::black);
/// file.write(ToEmf(picture));
/// ```
class KIVARO_EXPORT TMetafile
{
public:
    struct Fill {
        TRect Rect;
        QColor Color;
    };
    struct Text {
        QPoint TopLeft;
        QString Line;
        QFont Font;
        QColor Color;
    };
    using Record = std::variant<Fill, Text>;

    /// `size` is in pixels. What lies outside it is not recorded.
    explicit TMetafile(QSize size) : FSize(size) {}

    QSize Size() const { return FSize; }
    /// Changes the sheet; what is on it keeps its place and size.
    void SetSize(QSize size) { FSize = size; }
    const std::vector<Record>& Records() const { return FRecords; }

    void FillRect(TRect rect, const QColor& color);
    void TextOut(QPoint topLeft, const QString& line, const QFont& font, const QColor& color);

    /// Plays the records, scaled so that the sheet fills `target`.
    void Draw(QPainter& painter, const QRect& target) const;

private:
    QSize FSize;
    std::vector<Record> FRecords;
};

/// The picture as an enhanced metafile (`image/x-emf`), at 96 pixels to the inch.
KIVARO_EXPORT QByteArray ToEmf(const TMetafile& metafile);
/// The picture as a placeable metafile of the older kind (`image/x-wmf`), which ends at 32,767 pixels.
KIVARO_EXPORT QByteArray ToWmf(const TMetafile& metafile);

} // namespace Kivaro::Platform
