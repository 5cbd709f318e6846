/*
 * Places an edit or combo box inside its parent panel and gives it the colour of its state.
 * Setters that change a value, events of the field and events of the panel all lead to
 * `UpdateBounds`. It describes the two directions as axes, lets the derived class compute a layout
 * through `LayOut`, and hands the result to `Apply`. `FLayingOut` spans that whole run, because
 * moving the field or sizing the panel raises the very events that ask for a layout.
 */
#include <kivaro/input/PanelField.h>

#include <kivaro/input/ChainedControl.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/Fonts.h>
#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/platform/controls/Align.h>
#include <kivaro/platform/controls/TPanel.h>

#include <QEvent>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>

namespace Kivaro {

using namespace Platform;
using namespace SEdit;

namespace {

/// More letters than any screen has room for.
constexpr int MostLetters = 10'000;

const WinControl& ControlOf(const QWidget* field)
{
    // A cast to a reference throws `std::bad_cast` on failure, so the field's widget must also be
    // a `WinControl`.
    return dynamic_cast<const WinControl&>(*field);
}

} // namespace

/// Lays the field out anew when its panel changes.
class PanelField::PanelWatcher : public QObject
{
public:
    PanelWatcher(PanelField& field, TPanel& panel) : FField(field) { panel.installEventFilter(this); }

protected:
    bool eventFilter(QObject* /*panel*/, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange)
            FField.UpdateBounds();
        // Only observes: the panel still has to handle the event itself.
        return false;
    }

private:
    PanelField& FField;
};

// `FThemed` reads `FRuntimeThemes`, so that member must stay declared before it. `self` must
// already be constructed as a QWidget.
PanelField::PanelField(QWidget* self, THorizontalAlign horizontal, TVerticalAlign vertical)
    : FSelf(self),
      FInActiveColor(clWindow),
      FHorizontalAlign(horizontal),
      FVerticalAlign(vertical),
      FRuntimeThemes(self->parentWidget() != nullptr),
      FThemed(FRuntimeThemes && self->style()->name() != QLatin1String("windows"))
{
}

// Defined here because destroying `FWatcher` needs the complete `PanelWatcher`.
PanelField::~PanelField() = default;

void PanelField::SetActiveColor(const QColor& value)
{
    // The layout recolours the field only while designing; at run time the new colour waits for
    // `UpdateColor` or a change of focus.
    if (StoreIfChanged(FActiveColor, value))
        UpdateBounds();
}

void PanelField::SetInActiveColor(const QColor& value)
{
    if (StoreIfChanged(FInActiveColor, value))
        UpdateBounds();
}

void PanelField::SetDisabledColor(const QColor& value)
{
    if (StoreIfChanged(FDisabledColor, value))
        UpdateBounds();
}

void PanelField::SetFitToParent(bool value)
{
    if (StoreIfChanged(FFitToParent, value))
        UpdateBounds();
}

void PanelField::SetHorizontalAlign(THorizontalAlign value)
{
    if (StoreIfChanged(FHorizontalAlign, value))
        UpdateBounds();
}

void PanelField::SetVerticalAlign(TVerticalAlign value)
{
    if (StoreIfChanged(FVerticalAlign, value))
        UpdateBounds();
}

void PanelField::UpdateColor()
{
    if (!IsControlShowing(FSelf, true))
        ApplyColor(FDisabledColor);
    else
        ApplyColor(ControlOf(FSelf).Focused() ? FActiveColor : FInActiveColor);
    // Comes last, as it copies the colour just applied.
    ColorPanel();
}

void PanelField::ColorPanel()
{
    if (TPanel* panel = Panel(); panel && FFitToParent)
        panel->SetColor(FSelf->palette().color(QPalette::Base));
}

TPanel* PanelField::Panel() const
{
    return qobject_cast<TPanel*>(FSelf->parentWidget());
}

TRect PanelField::CalcParentClientRect() const
{
    return CalcParentClientRect(FSelf->parentWidget());
}

TRect PanelField::CalcParentClientRect(const QWidget* control) const
{
    if (const auto* panel = qobject_cast<const TPanel*>(control))
        return panel->InnerRect();
    // `FrameSizeOf` counts both sides together, so a frame of 4 insets each side by 2.
    return control ? TRect::From(control->rect()).Inset(FrameSizeOf(*control) / 2) : TRect();
}

void PanelField::UpdateBounds()
{
    TPanel* panel = Panel();
    if (!panel || FLayingOut || ControlOf(FSelf).Loading())
        return;
    const QScopedValueRollback layingOut(FLayingOut, true);
    // Created on the first layout, and again after `FollowEvent` has dropped the one for a former
    // parent.
    if (!FWatcher)
        FWatcher = std::make_unique<PanelWatcher>(*this, *panel);

    const TRect inner = CalcParentClientRect();
    const TAlign align = AlignOf(panel);
    // `PanelFrame` is what the panel's own border takes: width 100 with an inner width of 96 gives
    // 4. A panel stretched by its alignment cannot be resized in that direction.
    const Axis across{.Place = static_cast<Placement>(FHorizontalAlign),
                      .FitToParent = FFitToParent,
                      .FieldStart = FSelf->x(),
                      .FieldSize = FSelf->width(),
                      .PanelSize = panel->width(),
                      .InnerStart = inner.Left,
                      .PanelFrame = panel->width() - inner.Width(),
                      .PanelCanResize = !StretchesWidth(align)};
    const Axis down{.Place = static_cast<Placement>(FVerticalAlign),
                    .FitToParent = FFitToParent,
                    .FieldStart = FSelf->y(),
                    .FieldSize = FSelf->height(),
                    .PanelSize = panel->height(),
                    .InnerStart = inner.Top,
                    .PanelFrame = panel->height() - inner.Height(),
                    .PanelCanResize = !StretchesHeight(align)};
    Apply(LayOut(across, down), *panel);

    if (ControlOf(FSelf).Designing())
        ApplyColor(IsControlShowing(FSelf, true) ? FInActiveColor : FDisabledColor);
    LaidOut();
}

void PanelField::Apply(const Layout& layout, TPanel& panel)
{
    const auto& [across, down] = layout;
    // Stored before the early return, so the required size is known even when nothing is moved.
    FRequired = {across.Required, down.Required};
    // A Qt layout on the panel has the last word on both the field and the panel.
    if (IsLaidOut(FSelf))
        return;

    if (FFitToParent && (FHorizontalAlign != haClient || FVerticalAlign != vaClient))
        panel.SetAutoSize(false);
    if (down.ResizesPanel)
        panel.SetHeight(down.Required);
    if (across.ResizesPanel)
        panel.SetWidth(across.Required);
    if (const QRect bounds(across.FieldStart, down.FieldStart, across.FieldSize, down.FieldSize);
        bounds != FSelf->geometry())
        FSelf->setGeometry(bounds);
}

void PanelField::FollowEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::ParentChange:
        // The old watcher still filters the former panel; the layout below attaches one to the new
        // parent if that is a TPanel.
        FWatcher.reset();
        [[fallthrough]];
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
        UpdateBounds();
        break;
    default:
        break;
    }
}

int PanelField::WidthOfLetters(int count) const
{
    // The cap bounds the string built for a huge count: 32,767 letters are measured as 10,000.
    return TextWidth(InGothicFace(FSelf->font()), QString(std::min(count, MostLetters), u'W'));
}

bool PanelField::DisplayWidthIsOpen(int displayWidth) const
{
    // A 0 stored by the form blocks `MaxLength` only during loading; afterwards a 0 is open again.
    return displayWidth == 0 && !(FDisplayWidthStored && ControlOf(FSelf).Loading());
}

void PanelField::NoteDisplayWidthSet()
{
    FDisplayWidthStored = ControlOf(FSelf).Loading();
}

} // namespace Kivaro
