#pragma once

#include <kivaro/platform/canvas/TRect.h>
#include <kivaro/shared/KvTypeDef.h>

#include <optional>

/// \file
/// How an edit or combo box places itself in a panel and fits the panel around itself. The two directions
/// do not depend on each other, so everything here is about one of them.
namespace Kivaro::SEdit {

/// The members of THorizontalAlign and TVerticalAlign, in the same order.
enum class Placement { None, Start, Center, End, Client };

/// A field and its panel along one direction.
struct Axis {
    Placement Place = Placement::None;
    bool FitToParent = false;

    int FieldStart = 0;
    int FieldSize = 0;

    int PanelSize = 0;
    /// Where the inner rectangle of the panel begins, and how much smaller than the panel it is.
    int InnerStart = 0;
    int PanelFrame = 0;
    /// False when the panel's alignment dictates its size.
    bool PanelCanResize = true;
};

struct AxisLayout {
    int FieldStart;
    int FieldSize;
    /// The size that the panel should have.
    int Required;
    /// Whether the panel is to take that size.
    bool ResizesPanel;

    friend bool operator==(const AxisLayout&, const AxisLayout&) = default;
};

/// `naturalSize` is the size that the edit's font asks for, if it is to follow the font.
AxisLayout LayOutEdit(const Axis& axis, std::optional<int> naturalSize);

/// The combo box's own border, both sides together.
inline constexpr int ComboFrame = 4;

struct ComboLook {
    bool Flat = false;
    bool Themed = false;
    bool HideButton = false;
    int ButtonWidth = 0;
};

/// A flat combo box overhangs its panel, which hides its own border. `frame` is the panel's frame width.
AxisLayout LayOutComboDown(const Axis& axis, const ComboLook& look, int frame);
/// `textWidth` is the room that `DisplayWidth` asks for, if it does.
AxisLayout LayOutComboAcross(const Axis& axis, const ComboLook& look, std::optional<int> textWidth);
/// The width of a combo box that has room for a text.
int ComboWidthFor(int textWidth, const ComboLook& look);
/// The frame that a flat combo box of `size` draws around its text.
Platform::TRect FlatFrameOf(QSize size, const ComboLook& look, bool hasEditField);

} // namespace Kivaro::SEdit
