#include <kivaro/button/ButtonFace.h>

#include <kivaro/button/logic/RingRamp.h>
#include <kivaro/platform/Property.h>
#include <kivaro/platform/canvas/Edges.h>
#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/canvas/Regions.h>

#include <utility>

namespace Kivaro {

using namespace Platform;

namespace {

/// One painting of a face. Borders and plain fills work on an area that the steps move in and out;
/// gradients always cover the whole button.
class FacePainter
{
public:
    FacePainter(QPainter& painter, QSize size, const ButtonFace& face, TButtonState state)
        : FPainter(painter), FSize(size), FFace(face), FState(state)
    {
        if (face.InvertGradient)
            std::swap(FOuterColor, FInnerColor);
    }

    TRect Paint(bool awake)
    {
        if (FFace.Flat)
            PaintFlat(awake);
        else if (IsPushedIn(FState))
            PaintPushedIn();
        else
            PaintRaised();
        if (FState == bsExclusive)
            PaintLatched();
        return FArea;
    }

private:
    bool IsDual() const { return FFace.GradientType == gtDual; }
    bool ReversesGradient() const { return FFace.Gradient && !FFace.UseDownColor; }
    TRect Whole() const { return {0, 0, FSize.width(), FSize.height()}; }

    void PaintRaised()
    {
        if (FFace.Gradient) {
            PaintEdge();
            FillUpFace(InsideShadow());
        }
        if (FFace.ThinBevel)
            PaintEdge();
        else if (!FFace.Gradient)
            FArea = DrawButtonFrame(FPainter, FArea, Relief::Raised);
    }

    void PaintPushedIn()
    {
        if (FFace.ThinBevel) {
            FArea = FArea.Inset(1);
            FillDownFace();
            PaintEdge();
        } else {
            if (IsDual())
                FArea = DrawButtonFrame(FPainter, FArea, Relief::Sunken);
            if (ReversesGradient())
                FArea = FArea.Inset(1);
            FillDownFace();
        }
        FArea = FArea.Inset(-1);
    }

    void PaintFlat(bool awake)
    {
        if (!awake) {
            PaintFlatAtRest();
        } else if (IsPushedIn(FState)) {
            if (ReversesGradient())
                NarrowArea();
            FillDownFace();
            PaintEdge();
        } else {
            PaintEdge();
            if (FFace.Gradient)
                FillUpFace(InsideShadow());
        }
        FArea = FArea.Inset(1);
    }

    void PaintFlatAtRest()
    {
        if (FFace.Transparent)
            return;
        if (FFace.Gradient) {
            NarrowArea();
            FillUpFace(Whole());
        } else {
            FillRect(FPainter, FArea, clBtnFace);
        }
    }

    void PaintLatched()
    {
        if (ReversesGradient())
            FillDownFace();
        else
            FillRect(FPainter, FArea, FFace.DownColor);
    }

    void NarrowArea() { FArea = {FArea.Left + 1, FArea.Top, FArea.Right - 1, FArea.Bottom}; }

    /// Rings have round corners, which a straight edge would spoil.
    void PaintEdge()
    {
        if (IsDual())
            DrawEdge(FPainter, FArea, IsPushedIn(FState) ? Relief::Sunken : Relief::Raised,
                     !FFace.Transparent);
    }

    /// The whole button, less the side on which the edge's shadow runs along the gradient.
    TRect InsideShadow() const
    {
        TRect rect = Whole();
        --(FFace.GradientDirection == gdVertical ? rect.Right : rect.Bottom);
        return rect;
    }

    void FillUpFace(const TRect& dualRect)
    {
        if (IsDual())
            FillDualGradient(FOuterColor, FInnerColor, dualRect);
        else
            FillRingGradient();
    }

    void FillDownFace()
    {
        if (FFace.Gradient && !IsDual())
            FillRingGradient();
        else if (ReversesGradient())
            FillDualGradient(FInnerColor, FOuterColor, Whole());
        else
            FillRect(FPainter, FArea, FFace.DownColor);
    }

    void FillDualGradient(const QColor& outer, const QColor& inner, const TRect& rect)
    {
        TRect first = rect;
        TRect second = rect;
        if (FFace.GradientDirection == gdHorizontal)
            first.Right = second.Left = FSize.width() / 2;
        else
            first.Bottom = second.Top = FSize.height() / 2;
        GradientFillCanvas(FPainter, outer, inner, first, FFace.GradientDirection);
        GradientFillCanvas(FPainter, inner, outer, second, FFace.GradientDirection);
    }

    /// The colours of the outermost and the innermost ring.
    std::pair<QColor, QColor> RingColors() const
    {
        if (!IsPushedIn(FState))
            return {FOuterColor, FInnerColor};
        if (FFace.UseDownColor)
            return {FFace.DownColor, FFace.DownColor};
        return {FInnerColor, FOuterColor};
    }

    void FillRingGradient()
    {
        const auto [from, to] = RingColors();
        const RingRamp ramp(FSize, FFace.GradientRatio);
        QColor beneath;
        for (int ring = 0; ring <= ramp.LastRing(); ++ring) {
            const QColor color(ramp.Channel(ring, from.red(), to.red()),
                               ramp.Channel(ring, from.green(), to.green()),
                               ramp.Channel(ring, from.blue(), to.blue()));
            if (StoreIfChanged(beneath, color))
                FillRegion(FPainter, RoundRectRegion(Whole().Inset(ring), FFace.Curve), color);
        }
    }

    QPainter& FPainter;
    const QSize FSize;
    const ButtonFace& FFace;
    const TButtonState FState;
    TRect FArea = Whole();
    QColor FOuterColor = FFace.GradientStartColor;
    QColor FInnerColor = FFace.GradientEndColor;
};

} // namespace

TRect PaintFace(QPainter& painter, QSize size, const ButtonFace& face, TButtonState state, bool awake)
{
    return FacePainter(painter, size, face, state).Paint(awake);
}

void PaintTrackFrame(QPainter& painter, QSize size, const ButtonFace& face, bool lit)
{
    const int corner = face.GradientType == gtNormal ? face.Curve : 0;
    FrameRegion(painter, RoundRectRegion({0, 0, size.width(), size.height()}, corner),
                lit ? face.OnTrackColor : face.OffTrackColor);
}

} // namespace Kivaro
