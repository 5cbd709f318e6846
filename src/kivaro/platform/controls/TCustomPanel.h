#pragma once

#include <kivaro/platform/Enums.h>
#include <kivaro/platform/canvas/TRect.h>
#include <kivaro/platform/controls/WidgetColors.h>
#include <kivaro/platform/controls/WinControl.h>

#include <QMargins>

class QPainter;

namespace Kivaro::Platform {

/// The base of the panels: a container with a caption of one line. From the outside in it has a border
/// (`BorderStyle`), the outer bevel, a gap (`BorderWidth`), the inner bevel and the inner rectangle,
/// which is Qt's `contentsRect`: a layout on the panel keeps to it.
class KIVARO_EXPORT TCustomPanel : public WinControlOn<QWidget>
{
    Q_OBJECT
    KIVARO_MOUSE_EVENTS
    KIVARO_KEYBOARD_EVENTS
    Q_PROPERTY(Kivaro::Platform::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(Kivaro::Platform::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(Kivaro::Platform::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(Kivaro::Platform::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)

public:
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value);
    /// Where the caption stands across the panel.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value) { SetAndRepaint(FAlignment, value); }

    /// The colour of the face. Children without a colour of their own take it.
    QColor Color() const { return ColorOf(this); }
    void SetColor(const QColor& value) { SetColorOf(this, value); }
    /// Whether `Color` follows the parent's. Setting `Color` turns it off.
    bool ParentColor() const { return ParentColorOf(this); }
    void SetParentColor(bool value) { SetParentColorOf(this, value); }
    QColor FontColor() const { return FontColorOf(this); }
    void SetFontColor(const QColor& value) { SetFontColorOf(this, value); }

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    /// The width of each bevel, at least 1.
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    /// The gap between the two bevels, at least 0.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    /// Whether a `bsSingle` border is a sunken edge of two pixels, and not a line of one.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool value);

    /// The room for children. When the frame around it changes, the panel gets a `ContentsRectChange`.
    TRect InnerRect() const;

    /// Whether the panel keeps itself just large enough for its visible children, in each direction in
    /// which its parent's layout does not stretch it.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    /// Resize the panel at once, and make a layout that holds it keep to that size.
    void SetWidth(int value);
    void SetHeight(int value);

    QSize sizeHint() const override;

protected:
    explicit TCustomPanel(QWidget* parent);

    /// Room that stays free inside the inner bevel.
    QMargins Padding() const { return FPadding; }
    void SetPadding(const QMargins& value);
    /// How far border, bevels and gap reach in from each edge.
    int FrameWidth() const;

    virtual void Paint(QPainter& painter);
    /// Fills what the outer bevel encloses.
    virtual void FillFace(QPainter& painter, TRect face);
    virtual void TextChanged() { Invalidate(); }
    /// Runs when the inner rectangle has changed or a child has gone.
    virtual void Realign();
    virtual bool CanAutoSize() const { return FAutoSize; }

    void Loaded() override;
    bool Dispatch(QEvent* event) override;
    bool eventFilter(QObject* child, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FrameChanged();
    void FitToChildren();
    void RequestSize(QSize size);
    QSize SizeForChildren() const;
    /// `rings` counts the rings drawn right outside `rect`, which the next ones follow.
    void DrawBorder(QPainter& painter, TRect& rect, int& rings) const;
    void DrawBevel(QPainter& painter, TRect& rect, TBevelCut bevel, int& rings) const;
    void DrawCaption(QPainter& painter, TRect rect) const;

    QString FCaption;
    TAlignment FAlignment = taCenter;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
    bool FCtl3D = true;
    QMargins FPadding;
    bool FAutoSize = false;
    bool FFitting = false;
    /// What `SetWidth` and `SetHeight` asked for; negative where they have not.
    QSize FRequestedSize;
};

} // namespace Kivaro::Platform
