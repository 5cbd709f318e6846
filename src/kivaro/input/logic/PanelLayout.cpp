/*
 * Computes where a field starts, how large it is and what size its panel needs, from plain numbers
 * and without touching a widget. A panel that is going to resize is measured at its new size,
 * because the field has to fit the panel as it will be. Flat combo boxes start outside the panel's
 * inner edge by their overhang, and the required size shrinks by the same amount on both sides.
 */
#include <kivaro/input/logic/PanelLayout.h>

namespace Kivaro::SEdit {

namespace {

constexpr int ComboTextPadding = 3;

AxisLayout Unchanged(const Axis& axis)
{
    return {axis.FieldStart, axis.FieldSize, axis.PanelSize, false};
}

AxisLayout Filling(const Axis& axis)
{
    return {axis.InnerStart, axis.PanelSize - axis.PanelFrame, axis.PanelSize, false};
}

/// Where a field of `size` starts in a panel of `panelSize`, reaching `overhang` beyond the chosen edge.
int StartOf(const Axis& axis, int size, int panelSize, int overhang)
{
    // With a panel of 100, a frame of 4 and an inner start of 2, a field of 40 without overhang
    // starts at 2, 28 or 58.
    const int room = panelSize - axis.PanelFrame;
    switch (axis.Place) {
    case Placement::Start:
        return axis.InnerStart - overhang;
    case Placement::Center:
        return (room - size) / 2; // from the panel's edge, not from its inner rectangle
    case Placement::End:
        return axis.InnerStart + room - size + overhang;
    default:
        return axis.FieldStart;
    }
}

} // namespace

AxisLayout LayOutEdit(const Axis& axis, std::optional<int> naturalSize)
{
    if (axis.Place == Placement::Client)
        return Filling(axis);

    const int size = naturalSize.value_or(axis.FieldSize);
    // The frame is added because the field has to fit inside it: a field of 20 in a frame of 4
    // needs a panel of 24.
    const int required = axis.FitToParent ? size + axis.PanelFrame : size;
    const bool resizes = axis.FitToParent && axis.PanelCanResize;
    return {StartOf(axis, size, resizes ? required : axis.PanelSize, 0), size, required, resizes};
}

AxisLayout LayOutComboDown(const Axis& axis, const ComboLook& look, int frame)
{
    AxisLayout layout = Unchanged(axis);
    // Downwards, a client combo box only moves to the inner edge; unlike `Filling`, this keeps its
    // height.
    if (axis.Place == Placement::Client)
        layout.FieldStart = axis.InnerStart;
    if (axis.Place == Placement::Client || axis.Place == Placement::None || !axis.FitToParent)
        return layout;

    // The overhang is 2 for a flat box and 1 for a flat themed one.
    const int overhang = !look.Flat ? 0 : look.Themed ? ComboFrame / 4 : ComboFrame / 2;
    layout.Required = axis.FieldSize - 2 * overhang + frame;
    layout.ResizesPanel = axis.PanelCanResize;
    layout.FieldStart =
        StartOf(axis, axis.FieldSize, layout.ResizesPanel ? layout.Required : axis.PanelSize, overhang);
    return layout;
}

AxisLayout LayOutComboAcross(const Axis& axis, const ComboLook& look, std::optional<int> textWidth)
{
    if (axis.Place == Placement::Client)
        return Filling(axis);
    if (axis.Place == Placement::None || !axis.FitToParent)
        return Unchanged(axis);

    const int size = textWidth ? ComboWidthFor(*textWidth, look) : axis.FieldSize;
    const int overhang = look.Flat ? ComboFrame / 2 : 0;
    const int themeCorrection = !look.Themed ? 0 : look.Flat ? 1 : -1;
    // Hiding the button narrows the panel, not the field, so that the button lies beyond the
    // panel's edge.
    const int hidden = !look.HideButton ? 0 : look.ButtonWidth + (textWidth && look.Flat ? 1 : 0);
    // A flat, unthemed box with a text width of 100 and a hidden button of 17 is 124 wide. In a
    // frame of 2 it needs 124 - 4 + 2 - 18 = 104.
    const int required = size - 2 * overhang + themeCorrection + axis.PanelFrame - hidden;
    const bool resizes = !textWidth || axis.PanelCanResize;
    return {StartOf(axis, size, resizes ? required : axis.PanelSize, overhang), size, required, resizes};
}

int ComboWidthFor(int textWidth, const ComboLook& look)
{
    return textWidth + look.ButtonWidth + ComboFrame + ComboTextPadding;
}

Platform::TRect FlatFrameOf(QSize size, const ComboLook& look, bool hasEditField)
{
    // An unthemed box of 100 by 20 with a button of 17 and no edit field gives 2, 2, 80 and 18.
    const int vertical = look.Themed ? 1 : 2;
    const int right = look.Themed || hasEditField ? 2 : 3;
    return {2, vertical, size.width() - look.ButtonWidth - right, size.height() - vertical};
}

} // namespace Kivaro::SEdit
