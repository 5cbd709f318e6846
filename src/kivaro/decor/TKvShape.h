#pragma once

#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/controls/TGraphicControl.h>
#include <kivaro/shared/Tags.h>

#include <QBrush>
#include <QPen>

namespace Kivaro {

/// Draws one of 26 figures: the rules, boxes and rounded corners of a printed form.
///
/// ```cpp
/// auto* box = new TKvShape(form);
/// box->SetShape(TKvShape::stkRoundRect);
/// box->SetPenColor(Qt::darkGreen);
/// box->SetBrush(Qt::NoBrush);
/// box->lower();
/// ```
class KIVARO_EXPORT TKvShape : public Platform::TGraphicControl, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(QColor Pen3DDarkColor READ Pen3DDarkColor WRITE SetPen3DDarkColor)
    Q_PROPERTY(QColor Pen3DLightColor READ Pen3DLightColor WRITE SetPen3DLightColor)
    Q_PROPERTY(QBrush Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(bool Invert3D READ Invert3D WRITE SetInvert3D)
    // A form cannot store a QPen, so it stores the three parts.
    Q_PROPERTY(QPen Pen READ Pen WRITE SetPen STORED false DESIGNABLE false)
    Q_PROPERTY(QColor PenColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(Qt::PenStyle PenStyle READ PenStyle WRITE SetPenStyle)
    Q_PROPERTY(int PenWidth READ PenWidth WRITE SetPenWidth)
    Q_PROPERTY(int RoundCurve READ RoundCurve WRITE SetRoundCurve)
    Q_PROPERTY(Kivaro::TKvShape::TKvShapeType Shape READ Shape WRITE SetShape)
    KIVARO_TAG_PROPERTIES(int)

public:
    enum TKvShapeType {
        // Closed figures, the only ones that the brush fills.
        stkRectangle,
        stkSquare,
        stkRoundRect,
        stkRoundSquare,
        stkEllipse,
        stkCircle,
        // A line through the middle, two opposite edges, and the diagonal that starts in that corner.
        stkVertLine,
        stkHorLine,
        stkTopAndBottom,
        stkRightAndLeft,
        stkLeftTop,
        stkLeftBottom,
        // The left top, left bottom, right top and right bottom quarter of an ellipse.
        stkLTSector,
        stkLBSector,
        stkRTSector,
        stkRBSector,
        // The same, closed by their two radii.
        stkLTCSector,
        stkLBCSector,
        stkRTCSector,
        stkRBCSector,
        // One edge.
        stkLeftLine,
        stkTopLine,
        stkRightLine,
        stkBottomLine,
        // Frames in the two 3D colours.
        stkRectBevel,
        stkRoundBevel
    };
    Q_ENUM(TKvShapeType)

    explicit TKvShape(QWidget* parent = nullptr);

    TKvShapeType Shape() const { return FShape; }
    void SetShape(TKvShapeType value) { SetAndRelayout(FShape, value); }
    /// The diameter of rounded corners. With 0, `stkRoundRect` and `stkRoundSquare` take a quarter of their
    /// shorter side, and `stkRoundBevel` has square corners.
    int RoundCurve() const { return FRoundCurve; }
    void SetRoundCurve(int value) { SetAndRepaint(FRoundCurve, value); }

    /// Of the pen, colour, style and width count.
    QPen Pen() const { return FPen; }
    void SetPen(const QPen& value) { SetAndRelayout(FPen, value); }
    QColor PenColor() const { return FPen.color(); }
    void SetPenColor(const QColor& value);
    Qt::PenStyle PenStyle() const { return FPen.style(); }
    void SetPenStyle(Qt::PenStyle value);
    int PenWidth() const { return FPen.width(); }
    void SetPenWidth(int value);
    QBrush Brush() const { return FBrush; }
    void SetBrush(const QBrush& value) { SetAndRepaint(FBrush, value); }

    /// A bevel is dark at the top and left and light at the bottom and right, so that it looks sunken.
    QColor Pen3DDarkColor() const { return FPen3DDarkColor; }
    void SetPen3DDarkColor(const QColor& value) { SetAndRepaint(FPen3DDarkColor, value); }
    QColor Pen3DLightColor() const { return FPen3DLightColor; }
    void SetPen3DLightColor(const QColor& value) { SetAndRepaint(FPen3DLightColor, value); }
    /// Swaps the two, so that it looks raised.
    bool Invert3D() const { return FInvert3D; }
    void SetInvert3D(bool value) { SetAndRepaint(FInvert3D, value); }

    QSize sizeHint() const override;

protected:
    void Paint(QPainter& painter) override;

private:
    TKvShapeType FShape = stkRectangle;
    int FRoundCurve = 0;
    QPen FPen{Platform::clBlack};
    QBrush FBrush{Platform::clWhite};
    QColor FPen3DDarkColor = Platform::cl3DDkShadow;
    QColor FPen3DLightColor = Platform::cl3DLight;
    bool FInvert3D = false;
};

} // namespace Kivaro
