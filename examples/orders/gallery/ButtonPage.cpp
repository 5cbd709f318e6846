/*
 * Builds a page that shows buttons in their styles, states, glyph positions, captions and groups.
 * The largest box crosses a table of styles with a list of poses, using buttons that are frozen in
 * one state. The other boxes share a row class that creates a button with common settings and
 * returns it for the caller to adjust. Layouts give the widgets their parents, and the finished
 * page goes to the caller without one.
 */
#include "Pages.h"

#include <kivaro/button/SBtn.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QStyle>

using namespace Kivaro;

namespace {

/// The style reads each icon from its files anew, and the page shows a few icons many times.
QPixmap Icon(QStyle::StandardPixmap which, int size = 16)
{
    // The key holds the size as well as the icon, so the same icon in two sizes gets two entries.
    static QHash<std::pair<int, int>, QPixmap> made;
    const std::pair key(static_cast<int>(which), size);
    if (!made.contains(key))
        made.insert(key, QApplication::style()->standardIcon(which).pixmap(size));
    return made.value(key);
}

// The values serve as indexes into `poseNames` and as grid rows in `StatesBox`. They must start at
// 0 without gaps, and a new pose needs a name at the same place there.
enum Pose { AtRest, UnderMouse, HeldDown, Latched, Disabled };

/// A button that stays in one state, so that all of them can be seen side by side.
class PosedButton : public TSBtn
{
public:
    PosedButton(Pose pose, uint group)
    {
        SetCaption("登録");
        SetGlyph(Icon(QStyle::SP_DialogSaveButton));
        SetGuide("F9");
        SetMargin(6);
        setEnabled(pose != Disabled);
        // Only the button at rest reacts to the real mouse; for the others it would end the pose.
        setAttribute(Qt::WA_TransparentForMouseEvents, pose != AtRest);
        // The handlers are called directly with a point just inside the corner. No leave or
        // release follows, so the button stays as it is.
        if (pose == UnderMouse)
            MouseMove(Qt::NoButton, Qt::NoModifier, 1, 1);
        if (pose == HeldDown)
            MouseDown(Qt::LeftButton, Qt::NoModifier, 1, 1);
        if (pose == Latched) {
            SetGroupIndex(group);
            SetDown(true);
        }
    }
};

// A plain function pointer is enough because the lambdas in the table capture nothing.
struct Style {
    const char* Name;
    void (*Apply)(TSBtn&);
};

void SetColors(TSBtn& button, QRgb start, QRgb end)
{
    button.SetGradientStartColor(start);
    button.SetGradientEndColor(end);
}

const Style Styles[] = {
    {"標準", [](TSBtn&) {}},
    {"横方向", [](TSBtn& b) { b.SetGradientDirection(Platform::gdHorizontal); }},
    {"押すと反転",
     [](TSBtn& b) {
         SetColors(b, 0x8FB4E3, 0xF4F9FF);
         b.SetUseDownColor(false);
     }},
    {"色の入替",
     [](TSBtn& b) {
         SetColors(b, 0xA9D3A0, 0xF6FCF2);
         b.SetInvertGradient(true);
     }},
    {"リング", [](TSBtn& b) { b.SetGradientType(gtNormal); }},
    {"丸いリング",
     [](TSBtn& b) {
         b.SetGradientType(gtNormal);
         SetColors(b, 0xE8A868, 0xFFF6E8);
         b.SetGradientRatio(2);
         b.SetCurve(18);
         b.SetUseDownColor(false);
     }},
    {"単色",
     [](TSBtn& b) {
         b.SetGradient(false);
         b.SetHotTrack(false);
     }},
    {"細い縁",
     [](TSBtn& b) {
         b.SetGradient(false);
         b.SetThinBevel(true);
         b.SetHotTrack(false);
     }},
    {"フラット",
     [](TSBtn& b) {
         b.SetFlat(true);
         b.SetHotTrack(false);
     }},
};

QWidget* StatesBox()
{
    const char* const poseNames[] = {"通常", "マウスの下", "押下中", "選択中", "使用不可"};
    auto* box = new QGroupBox("グラデーションと状態");
    auto* grid = new QGridLayout(box);
    // Row 0 is kept for the style names and column 0 for the pose names, hence `pose + 1`.
    for (int pose = AtRest; pose <= Disabled; ++pose)
        grid->addWidget(new QLabel(poseNames[pose]), pose + 1, 0);

    int column = 0;
    for (const Style& style : Styles) {
        // Raises `column` before its use, so styles start in column 1 and the lines below work on
        // the same column.
        grid->addWidget(new QLabel(style.Name), 0, ++column, Qt::AlignCenter);
        grid->setColumnStretch(column, 1);
        for (int pose = AtRest; pose <= Disabled; ++pose) {
            // The column number doubles as the group, so each latched button has a group of its
            // own that is never 0.
            auto* button = new PosedButton(Pose(pose), column);
            // Comes after the constructor has set the pose, so a style must work on a button that
            // is already hot, down or disabled.
            style.Apply(*button);
            grid->addWidget(button, pose + 1, column);
        }
    }
    return box;
}

/// A group box with a row of buttons of equal width.
class ButtonRow : public QGroupBox
{
public:
    explicit ButtonRow(const QString& title) : QGroupBox(title), FRow(new QHBoxLayout(this)) {}

    TSBtn* Add(const QString& caption, const QString& guide = {})
    {
        auto* button = new TSBtn(this);
        button->ConditionalCaption(caption, guide);
        button->SetMargin(6);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        SetColors(*button, 0xB9C8DC, 0xFAFCFF);
        // The same stretch factor for each button shares the width out evenly.
        FRow->addWidget(button, 1);
        return button;
    }

private:
    QHBoxLayout* FRow;
};

QWidget* LayoutsBox()
{
    const char* const sides[] = {"左", "右", "上", "下"};
    auto* row = new ButtonRow("絵の位置");
    // The enum value also picks the caption from `sides` and the guide, F1 to F4, so that list
    // must keep the order of the enum.
    for (int layout = TSBtn::blGlyphLeft; layout <= TSBtn::blGlyphBottom; ++layout) {
        TSBtn* button = row->Add(sides[layout], QString("F%1").arg(layout + 1));
        button->SetLayout(TSBtn::TButtonLayout(layout));
        button->SetGlyph(Icon(QStyle::SP_DirOpenIcon));
    }
    return row;
}

QWidget* TextsBox()
{
    auto* row = new ButtonRow("見出しとガイド");
    TSBtn* spread = row->Add("均等割付");
    spread->SetAVPitch(true);
    spread->SetMargin(10);

    TSBtn* prefixed = row->Add("印刷", "P");
    prefixed->SetGuideBase("Ctrl");
    prefixed->SetGuideSpace("+");

    TSBtn* switching = row->Add("開始(&R)", "停止中");
    // `running` lives in the lambda and keeps its value between clicks. It starts as false,
    // matching the caption given above; the first click makes it true and selects the first pair
    // of texts.
    QObject::connect(switching, &TSBtn::OnClick, switching, [switching, running = false]() mutable {
        running = !running;
        switching->ConditionalCaption("停止(&R)", "実行中", "開始(&R)", "停止中", running);
    });
    return row;
}

QWidget* GroupBox(const QString& title, const QStringList& captions, bool allowAllUp)
{
    auto* row = new ButtonRow(title);
    for (const QString& caption : captions) {
        TSBtn* button = row->Add(caption);
        button->SetGroupIndex(1);
        button->SetAllowAllUp(allowAllUp);
        button->SetDownColor(0xFFE9A8);
        // Only the first caption starts down, so captions within a row should differ. An empty
        // list is harmless, as `first()` is called only inside the loop.
        button->SetDown(caption == captions.first());
    }
    return row;
}

} // namespace

QWidget* ButtonPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(StatesBox(), 0, 0, 1, 2);
    grid->addWidget(LayoutsBox(), 1, 0);
    grid->addWidget(TextsBox(), 1, 1);
    grid->addWidget(GroupBox("グループ（必ず一つ）", {"新規", "修正", "削除", "照会"}, false), 2, 0);
    grid->addWidget(GroupBox("グループ（解除できる）", {"午前", "午後", "夜間"}, true), 2, 1);
    // The empty row 3 takes the spare height, so the boxes above keep together at the top.
    grid->setRowStretch(3, 1);
    return page;
}
