#pragma once

#include <kivaro/input/logic/PanelLayout.h>
#include <kivaro/shared/KvTypeDef.h>

#include <QColor>
#include <QWidget>

#include <memory>

namespace Kivaro {

namespace Platform {
class TPanel;
}

/// The looks that an edit and a combo box share: a colour for each state, and a place inside a TPanel.
///
/// A field whose parent is a TPanel positions itself in it, and with `FitToParent` makes the panel a frame
/// of just its size and colour. On any other parent these settings do nothing.
class KIVARO_EXPORT PanelField
{
    Q_DISABLE_COPY_MOVE(PanelField)

public:
    /// The colour while the field has the focus.
    QColor ActiveColor() const { return FActiveColor; }
    void SetActiveColor(const QColor& value);
    /// The colour that the field takes when the focus leaves it.
    QColor InActiveColor() const { return FInActiveColor; }
    void SetInActiveColor(const QColor& value);
    /// The colour that `UpdateColor` gives a disabled or hidden field.
    QColor DisabledColor() const { return FDisabledColor; }
    void SetDisabledColor(const QColor& value);
    /// Gives the field the colour of its state. Call it after enabling or disabling the field.
    void UpdateColor();

    bool FitToParent() const { return FFitToParent; }
    void SetFitToParent(bool value);
    THorizontalAlign HorizontalAlign() const { return FHorizontalAlign; }
    void SetHorizontalAlign(THorizontalAlign value);
    TVerticalAlign VerticalAlign() const { return FVerticalAlign; }
    void SetVerticalAlign(TVerticalAlign value);
    /// Lays the field out in its panel. This happens by itself after each change that matters.
    void UpdateBounds();
    /// The room that the parent has for the field; empty without a parent.
    Platform::TRect CalcParentClientRect() const;
    /// The area of `control`, less the frame of a panel or of a field of this one's kind.
    Platform::TRect CalcParentClientRect(const QWidget* control) const;
    /// The size of panel that the last layout found to be needed.
    int RequiredWidth() const { return FRequired.width(); }
    int RequiredHeight() const { return FRequired.height(); }

    /// Whether a modern widget style was in use when the field was created on a parent.
    bool Themed() const { return FThemed; }
    /// Whether selections count characters and not bytes, as they do for any field created on a parent.
    bool RuntimeThemes() const { return FRuntimeThemes; }

protected:
    struct Layout {
        SEdit::AxisLayout Across;
        SEdit::AxisLayout Down;
    };

    PanelField(QWidget* self, THorizontalAlign horizontal, TVerticalAlign vertical);
    virtual ~PanelField();

    virtual Layout LayOut(const SEdit::Axis& across, const SEdit::Axis& down) const = 0;
    /// What the frame of `control` takes on two opposite sides; 0 when it is not of this field's kind.
    virtual int FrameSizeOf(const QWidget& control) const = 0;
    /// Runs at the end of each layout on a panel.
    virtual void LaidOut() {}
    virtual void ApplyColor(const QColor& color) = 0;

    /// To be called with each event of the widget, once Qt has handled it.
    void FollowEvent(const QEvent& event);
    /// With `FitToParent`, gives the panel the field's colour.
    void ColorPanel();
    /// The width of that many letters "W" of the fixed-pitch face, at the size of the field's font.
    int WidthOfLetters(int count) const;
    /// Whether a `MaxLength` may become the `DisplayWidth`: not when the form has stored one of its own.
    bool DisplayWidthIsOpen(int displayWidth) const;
    void NoteDisplayWidthSet();

private:
    class PanelWatcher;

    Platform::TPanel* Panel() const;
    void Apply(const Layout& layout, Platform::TPanel& panel);

    QWidget* FSelf;
    std::unique_ptr<PanelWatcher> FWatcher;
    QColor FActiveColor{0xD0, 0xE0, 0xF9};
    QColor FInActiveColor;
    QColor FDisabledColor{0xFF, 0xFB, 0xF0};
    QSize FRequired{0, 0};
    THorizontalAlign FHorizontalAlign;
    TVerticalAlign FVerticalAlign;
    bool FFitToParent = false;
    bool FRuntimeThemes;
    bool FThemed;
    bool FLayingOut = false;
    bool FDisplayWidthStored = false;
};

} // namespace Kivaro
