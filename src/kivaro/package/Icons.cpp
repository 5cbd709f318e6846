// The icons are drawn, on a square of 22 units, so that they are sharp on any screen.
#include <kivaro/package/Icons.h>

#include <QHash>
#include <QPainter>

namespace Kivaro::Package {

namespace {

// The drawings below use coordinates from 0 to this, whatever the size in pixels.
constexpr int Side = 22;
constexpr QColor Ink(0x1F, 0x3A, 0x68);
constexpr QColor Accent(0xD9, 0x4A, 0x26);
constexpr QColor Tint(0xB8, 0xD0, 0xF4);
constexpr QColor Paper(0xFF, 0xFF, 0xFF);
constexpr QColor Sand(0xF2, 0xCF, 0x7E);

// Draws the outline with the painter's current pen. The half unit of inset keeps a pen of width 1
// inside the given box: a box from 0 to 22 has its line centred on 0.5 and 21.5, so it fills whole
// pixels and is not cut off at the edge.
void Box(QPainter& p, const QRectF& box, const QBrush& fill, qreal radius = 0)
{
    p.setBrush(fill);
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Restores the pen afterwards, so that a Box drawn later still gets the outline colour set before.
void Stroke(QPainter& p, std::initializer_list<QPointF> points, const QColor& color, qreal width)
{
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(points.begin(), static_cast<int>(points.size()));
    p.restore();
}

void LetterA(QPainter& p, const QRectF& box, const QColor& color, qreal width = 2)
{
    // At 70% of the height the legs are 15% of the width in from each side, so an inset of 20%
    // keeps the bar between them. In a box at 7, 6 of 8 by 10, the bar lies at 13 and runs from
    // 8.6 to 13.4, between legs at 8.2 and 13.8.
    const qreal bar = box.top() + box.height() * 0.7;
    const qreal inset = box.width() * 0.2;
    Stroke(p, {box.bottomLeft(), {box.center().x(), box.top()}, box.bottomRight()}, color, width);
    Stroke(p, {{box.left() + inset, bar}, {box.right() - inset, bar}}, color, width);
}

void Tiles(QPainter& p)
{
    Box(p, {1, 2, 20, 18}, Paper);
    // Six columns of 3 and four rows of 4 exactly fill the inside of the outline, from 2 to 20 and
    // from 3 to 19. Even rows start at column 0 and odd ones at column 1, which makes the
    // chequered pattern.
    for (int row = 0; row < 4; ++row) {
        for (int column = row % 2; column < 6; column += 2)
            p.fillRect(2 + column * 3, 3 + row * 4, 3, 4, Sand);
    }
}

void Edit(QPainter& p)
{
    Box(p, {0, 5, 22, 13}, Paper);
    Stroke(p, {{5, 9.5}, {6.5, 8.5}, {6.5, 14.5}}, Ink, 1.3);
    Stroke(p, {{10, 8.5}, {13.5, 8.5}, {13.5, 11.5}, {10, 11.5}, {10, 14.5}, {13.5, 14.5}}, Ink, 1.3);
    p.fillRect(17, 7, 2, 9, Accent);
}

void ComboBox(QPainter& p)
{
    Box(p, {0, 5, 22, 13}, Paper);
    Box(p, {12, 5, 10, 13}, Tint);
    p.fillRect(3, 11, 7, 2, Ink);
    Stroke(p, {{14.5, 10.5}, {17, 13}, {19.5, 10.5}}, Accent, 2);
}

void Grid(QPainter& p)
{
    // Cells are one unit larger than their spacing, so neighbours share a border line instead of
    // doubling it. The last column ends at 14 + 8 = 22.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            Box(p, QRect(column * 7, 2 + row * 4, 8, 5), row == 0 ? Tint : Paper);
    }
    // Fills the inside of the middle cell in the third row, leaving its border visible.
    p.fillRect(8, 11, 6, 3, Accent);
}

void FrontEnd(QPainter& p)
{
    // Drawn from the bottom up, so that each box covers the upper edge of the one below it.
    for (const int top : {13, 9, 5})
        Box(p, QRect(10, top, 12, 5), Tint, 2.5);
    for (const int top : {2, 16})
        Box(p, QRect(0, top, 8, 5), Paper);
    Stroke(p, {{4, 8}, {4, 15}}, Accent, 1.5);
    Stroke(p, {{4, 11.5}, {9, 11.5}}, Accent, 1.5);
}

void QRImage(QPainter& p)
{
    p.fillRect(1, 1, 20, 20, Paper);
    for (const QPoint corner : {QPoint(2, 2), QPoint(13, 2), QPoint(2, 13)}) {
        Box(p, QRect(corner, QSize(7, 7)), Paper);
        // Leaves a border of 1 and a gap of 1 around the centre: 7 - 2 * 2 = 3.
        p.fillRect(corner.x() + 2, corner.y() + 2, 3, 3, Ink);
    }
    for (const QPoint cell : {QPoint(11, 11), QPoint(17, 11), QPoint(14, 14), QPoint(11, 17), QPoint(17, 17)})
        p.fillRect(cell.x(), cell.y(), 3, 3, Accent);
}

void BarImage(QPainter& p)
{
    p.fillRect(0, 2, 22, 18, Paper);
    int left = 1;
    // The widths add up to 13 and the seven gaps between them to 7, so the bars run from 1 to 21.
    // Changed widths must still fit into the 22 units.
    for (const int width : {1, 2, 1, 3, 1, 1, 2, 2}) {
        p.fillRect(left, 3, width, 12, Ink);
        left += width + 1;
    }
    p.fillRect(3, 17, 16, 2, Accent);
}

void AVLabel(QPainter& p)
{
    LetterA(p, {2, 3, 7, 10}, Ink);
    Stroke(p, {{13, 3}, {16.5, 13}, {20, 3}}, Ink, 2);
    for (const int left : {1, 20})
        p.fillRect(left, 16, 1, 5, Accent);
    p.fillRect(1, 18, 20, 1, Accent);
}

void PLabel(QPainter& p)
{
    // The shadow goes first; the letter then covers it, shifted 3 to the left and 2 up.
    LetterA(p, {7, 5, 12, 14}, Sand, 3);
    LetterA(p, {4, 3, 12, 14}, Ink, 2.5);
}

void VLabel(QPainter& p)
{
    p.fillRect(18, 3, 2, 17, Accent);
    Stroke(p, {{16.5, 5}, {19, 2}, {21.5, 5}}, Accent, 1.5);
    // From here on a point x, y lands at y, 22 - x, so the letter reads upwards and its box covers
    // 2 to 14 across and 5 to 17 down. The arrow is drawn before this because it uses
    // untransformed coordinates.
    p.translate(0, Side);
    p.rotate(-90);
    LetterA(p, {5, 2, 12, 12}, Ink);
}

void TextureLabel(QPainter& p)
{
    Tiles(p);
    LetterA(p, {7, 6, 8, 10}, Ink);
}

void Shape(QPainter& p)
{
    Box(p, {1, 1, 13, 13}, Tint);
    Box(p, {8, 8, 13, 13}, Accent, 6);
}

void Button(QPainter& p)
{
    // The gradient is given in drawing units, not relative to the box, so it has to move along
    // with the box.
    QLinearGradient face(0, 5, 0, 18);
    face.setStops({{0, Paper}, {1, Tint.darker(115)}});
    Box(p, {0, 4, 22, 14}, face, 3);
    p.fillRect(4, 9, 4, 4, Accent);
    p.fillRect(10, 10, 8, 2, Ink);
}

void DirectoryView(QPainter& p)
{
    // The connecting line goes first, so that the folders cover its two ends.
    Stroke(p, {{4.5, 9}, {4.5, 16.5}, {10, 16.5}}, Ink, 1);
    for (const QPoint corner : {QPoint(1, 1), QPoint(10, 11)}) {
        Box(p, QRect(corner, QSize(5, 4)), Sand);
        Box(p, QRect(corner + QPoint(0, 2), QSize(11, 8)), Sand);
    }
}

void Panel(QPainter& p)
{
    Box(p, {1, 3, 20, 16}, Tint);
    // Lies just inside the outline on the left and top, as a highlight that makes the panel look
    // raised.
    Stroke(p, {{2.5, 17.5}, {2.5, 4.5}, {19.5, 4.5}}, Paper, 1);
}

void RadioGroup(QPainter& p)
{
    for (const int top : {2, 12}) {
        // A radius of half the side turns the square into a circle.
        Box(p, QRect(2, top, 8, 8), Paper, 4);
        p.fillRect(12, top + 3, 8, 2, Ink);
    }
    p.setPen(Accent);
    Box(p, {4, 4, 4, 4}, Accent, 2);
}

void CheckListBox(QPainter& p)
{
    for (const int top : {2, 12}) {
        Box(p, QRect(2, top, 8, 8), Paper);
        p.fillRect(12, top + 3, 8, 2, Ink);
    }
    Stroke(p, {{4, 6}, {5.5, 8}, {9, 3}}, Accent, 1.8);
}

} // namespace

// Gives a null icon for a name without a drawing. Otherwise the same drawing is made at 22 and at
// 44 pixels, each with a new painter, so a drawing may leave its pen or transformation changed.
QIcon IconOf(const QString& shortName)
{
    static const QHash<QString, void (*)(QPainter&)> drawings{
        {"TSEdit", Edit},
        {"TSComboBox", ComboBox},
        {"TSDBGrid", Grid},
        {"TDBFrontEnd", FrontEnd},
        {"TCQRImage", QRImage},
        {"TCBarImage", BarImage},
        {"TKvAVLabel", AVLabel},
        {"TKvPLabel", PLabel},
        {"TKvVLabel", VLabel},
        {"TTexturePanel", Tiles},
        {"TTextureLabel", TextureLabel},
        {"TKvShape", Shape},
        {"TSBtn", Button},
        {"TDirectoryView", DirectoryView},
        {"TPanel", Panel},
        {"TRadioGroup", RadioGroup},
        {"TCheckListBox", CheckListBox},
    };
    const auto draw = drawings.value(shortName);
    if (!draw)
        return {};

    QIcon icon;
    for (const int scale : {1, 2}) {
        QPixmap picture(Side * scale, Side * scale);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // Box relies on this pen for its outlines.
        painter.setPen(Ink);
        draw(painter);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace Kivaro::Package
