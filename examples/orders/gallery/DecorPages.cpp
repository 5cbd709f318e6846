/*
 * Builds two gallery pages, one of decorated labels and panels and one of shapes. Each box of a
 * page is a showcase that lays its exhibits out in a grid with a note under each. Helper functions
 * create an exhibit with common settings, and the callers then change the property that the note
 * names. Adding an exhibit to a showcase also gives it its parent.
 */
#include "Pages.h"

#include <kivaro/decor/KvStdCtrls.h>
#include <kivaro/platform/canvas/Fonts.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QPainter>

using namespace Kivaro;
using namespace Kivaro::Platform;

namespace {

constexpr QColor Ink{0x1F, 0x4E, 0x5F};
constexpr QColor Tint{0xDD, 0xEB, 0xEE};
constexpr QColor Shade{0x9F, 0xBF, 0xC8};

// The enum must be known to Qt's meta-object system. The result is the enumerator as written in
// code, such as "stLeftTop", and is empty for a value without a name.
template <class Enum>
QString NameOf(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(value);
}

/// A titled box of exhibits, each above a note, filled row by row.
class Showcase : public QGroupBox
{
public:
    Showcase(const QString& title, int columns) : QGroupBox(title), FColumns(columns)
    {
        FGrid->setVerticalSpacing(2);
        FGrid->setHorizontalSpacing(12);
    }

    void Add(QWidget* exhibit, const QString& note, Qt::Alignment alignment = {})
    {
        // An exhibit and its note take two grid rows. With four columns, the sixth exhibit sees
        // `FCount` 5 and goes to row 2, column 1, with its note in row 3. The row has to be worked
        // out before the next line raises the count.
        const int row = 2 * (FCount / FColumns);
        const int column = FCount++ % FColumns;
        auto* label = new QLabel(note);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(WithFontHeight(label->font(), -11));
        label->setContentsMargins(0, 0, 0, 4);
        FGrid->addWidget(exhibit, row, column, alignment);
        FGrid->addWidget(label, row + 1, column);
        // Only the exhibit's row stretches, so extra height goes to the exhibits and the notes
        // stay close below them.
        FGrid->setRowStretch(row, 1);
        FGrid->setColumnStretch(column, 1);
    }

private:
    QGridLayout* FGrid = new QGridLayout(this);
    int FColumns;
    int FCount = 0;
};

// Works for any label class with these setters. The label has no parent until a showcase takes it.
template <class Label>
Label* NewLabel(const QString& caption, int fontHeight = -16)
{
    auto* label = new Label;
    label->setFont(WithFontHeight(label->font(), fontHeight));
    label->SetCaption(caption);
    label->SetColor(Tint);
    label->SetFontColor(Ink);
    label->SetAlignment(taCenter);
    label->SetLayout(tlCenter);
    return label;
}

/// The pattern of overlapping waves (青海波).
QPixmap WaveTexture()
{
    // The size is one period of the pattern: it repeats after 32 pixels across and, as every
    // second row is alike, after 16 down. A new pixmap has undefined content, but the filled
    // circles cover all of it.
    QPixmap tile(32, 16);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Shade.lighter(112));
    painter.setBrush(Tint.lighter(104));
    // Going down, each row of circles paints over the lower part of the row before, which leaves
    // only the arcs of the waves. Row 3 has its centre below the tile at y 24, yet with radius 16
    // it reaches up to y 8, so it is needed for a seamless edge.
    for (int row = 0; row <= 4; ++row) {
        // Odd rows are shifted by half a period: even rows have centres at x 0 and 32, odd rows
        // one at 16.
        for (int x = row % 2 * 16; x <= 32; x += 32) {
            // The largest comes first, because each circle is filled and would hide smaller ones
            // drawn earlier.
            for (const int radius : {16, 11, 6})
                painter.drawEllipse(QPoint(x, 8 * row), radius, radius);
        }
    }
    return tile;
}

QWidget* SpreadLabels()
{
    auto* box = new Showcase("均等割り付け (TKvAVLabel)", 4);
    const auto add = [box](const QString& note) {
        auto* label = NewLabel<TKvAVLabel>("受注番号");
        label->SetAVPitch(true);
        box->Add(label, note);
        return label;
    };
    // The helper turns the spreading on for each label; this one turns it off again to serve as
    // the comparison.
    add("そのまま")->SetAVPitch(false);
    add("AVPitch");
    TKvAVLabel* toMargins = add("Compatible オフ、Margin 4");
    toMargins->SetCompatible(false);
    toMargins->SetMargin(4);
    add("JustFontSize")->SetJustFontSize(true);
    return box;
}

QWidget* ShadowLabels()
{
    auto* box = new Showcase("影 (TKvAVLabel、TKvPLabel)", 4);
    using enum TKvAVLabel::TShadowType;
    for (const auto type : {stLeftTop, stRightTop, stLeftBottom, stRightBottom}) {
        auto* label = NewLabel<TKvAVLabel>("請求書", -24);
        label->SetShadowType(type);
        label->SetShadowWidth(2);
        label->SetShadowColor(Shade);
        box->Add(label, NameOf(type));
    }

    const auto add = [box](const QString& note) {
        auto* label = NewLabel<TKvPLabel>("納品書", -24);
        box->Add(label, note);
        return label;
    };
    // Left as created, to show the default shadow beside the changed ones.
    add("Shadow");
    TKvPLabel* far = add("ShadowX 5、ShadowY 3");
    far->SetShadowColor(Shade);
    far->SetShadowX(5);
    far->SetShadowY(3);
    add("Linear")->SetLinear(true);
    add("無効")->setEnabled(false);
    return box;
}

QWidget* TurnedLabels()
{
    auto* box = new Showcase("回転 (TKvVLabel)", 2);
    for (const auto angle : {TKvVLabel::va0, TKvVLabel::va90, TKvVLabel::va180, TKvVLabel::va270}) {
        auto* label = NewLabel<TKvVLabel>("売上明細");
        label->SetAngle(angle);
        label->setMinimumWidth(90);
        box->Add(label, NameOf(angle));
    }
    return box;
}

QWidget* TexturedPanels()
{
    auto* box = new Showcase("テクスチャ (TTexturePanel、TTextureLabel)", 4);
    const QPixmap waves = WaveTexture();
    const auto add = [&](const QString& caption, const QString& note) {
        auto* panel = new TTexturePanel;
        panel->SetCaption(caption);
        panel->SetFontColor(Ink);
        panel->SetTexture(waves);
        panel->setMinimumHeight(80);
        box->Add(panel, note);
        return panel;
    };
    add("浮き出し", "bvRaised")->SetBevelWidth(2);
    TTexturePanel* framed = add("額縁", "BevelInner、BorderWidth 6");
    framed->SetBevelInner(bvLowered);
    framed->SetBorderWidth(6);

    TTexturePanel* holder = add("", "Alt+C で入力欄へ");
    // This panel drops the texture that the helper gave it, since it serves as a container for a
    // prompt and an edit.
    holder->SetTexture({});
    holder->SetBevelOuter(bvLowered);
    auto* edit = new QLineEdit;
    auto* prompt = new TTextureLabel;
    prompt->SetCaption("得意先(&C)");
    prompt->SetLayout(tlCenter);
    // Links the prompt's accelerator, the C after the ampersand, to the edit, so the edit has to
    // exist first.
    prompt->SetFocusControl(edit);
    auto* column = new QVBoxLayout(holder);
    column->addWidget(prompt);
    column->addWidget(edit);

    auto* label = NewLabel<TTextureLabel>("毎度ありがとうございます。");
    label->SetTexture(waves);
    label->SetWordWrap(true);
    box->Add(label, "TTextureLabel");
    return box;
}

TKvShape* NewShape(TKvShape::TKvShapeType figure)
{
    auto* shape = new TKvShape;
    shape->SetShape(figure);
    shape->SetPenColor(Ink);
    shape->SetBrush(Tint);
    shape->SetPen3DLightColor(Qt::white);
    shape->SetRoundCurve(20);
    // One fixed size makes the figures comparable and keeps the grid from stretching them.
    shape->setFixedSize(84, 56);
    return shape;
}

} // namespace

QWidget* LabelsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(SpreadLabels(), 0, 0);
    grid->addWidget(ShadowLabels(), 1, 0);
    // Spans the two rows beside the spread and shadow boxes.
    grid->addWidget(TurnedLabels(), 0, 1, 2, 1);
    grid->addWidget(TexturedPanels(), 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(0, 3);
    // The shadow box holds eight exhibits in two rows and the spread box four in one, hence 6
    // against 3.
    grid->setRowStretch(1, 6);
    grid->setRowStretch(2, 5);
    return page;
}

QWidget* ShapesPage()
{
    auto* box = new Showcase("図形 (TKvShape)", 8);
    // Relies on the enum values running without gaps from the first figure to the last; a figure
    // added after `stkRoundBevel` would be left out.
    for (int i = TKvShape::stkRectangle; i <= TKvShape::stkRoundBevel; ++i) {
        const auto figure = TKvShape::TKvShapeType(i);
        box->Add(NewShape(figure), NameOf(figure), Qt::AlignHCenter | Qt::AlignBottom);
    }

    const auto add = [box](TKvShape::TKvShapeType figure, const QString& note) {
        TKvShape* shape = NewShape(figure);
        box->Add(shape, note, Qt::AlignHCenter | Qt::AlignBottom);
        return shape;
    };
    add(TKvShape::stkRectBevel, "Invert3D")->SetInvert3D(true);
    add(TKvShape::stkRoundBevel, "Invert3D")->SetInvert3D(true);
    add(TKvShape::stkRoundRect, "太線")->SetPenWidth(5);
    add(TKvShape::stkRectangle, "破線")->SetPenStyle(Qt::DashLine);
    add(TKvShape::stkEllipse, "網掛け")->SetBrush(QBrush(Shade, Qt::DiagCrossPattern));

    TKvShape* withMenu = add(TKvShape::stkCircle, "右クリック");
    // The shape owns the menu, which is deleted together with it.
    auto* menu = new QMenu(withMenu);
    // `fill` copies the colour into the action, because the list and its pairs are gone after the
    // loop while the menu is used later.
    for (const auto& [name, color] : {std::pair("水色", Tint), {"朱色", QColor(0xEB, 0x61, 0x01)}})
        menu->addAction(name, withMenu, [withMenu, fill = color] { withMenu->SetBrush(fill); });
    withMenu->SetPopupMenu(menu);

    auto* page = new QWidget;
    (new QVBoxLayout(page))->addWidget(box);
    return page;
}
