#include <kivaro/barcode/TCBarImage.h>

#include <kivaro/platform/canvas/TextDrawing.h>

#include <QPainter>
#include <QPointer>

namespace Kivaro {

using namespace Platform;

namespace {

/// Clockwise, by a multiple of 90 degrees.
QImage RotateBitmap(const QImage& bitmap, int angle)
{
    return angle % 360 == 0 ? bitmap : bitmap.transformed(QTransform().rotate(angle));
}

QSize Rotated(QSize size, int angle)
{
    return angle % 180 == 0 ? size : size.transposed();
}

/// The size of a picture that ends with a block at `position`.
QSize Reach(QPoint position, QSize block)
{
    return block + QSize(position.x(), position.y());
}

} // namespace

void TCBarImage::PaintBarcode()
{
    if (!FBarEnabled)
        return;

    const QPointer alive(this);
    PaintBar();
    if (!alive)
        return;
    if (Loading())
        UndoCorrections();
    FBarDisped = CalculateAndDraw();
    PaintedBar();
    if (alive && !FBarDisped && FClearOption && !FBarDebug)
        Clear();
}

// A layout gives the control its size only after the properties have drawn the barcode.
void TCBarImage::resizeEvent(QResizeEvent* /*event*/)
{
    const bool pictureFollowsControl = !FAutoFit && !Stretch() && !Proportional();
    if (pictureFollowsControl && FBarDisped && !FBarDebug && Picture().Size() != size())
        PaintBarcode();
}

/// A half loaded form is drawn with some properties still at their defaults. What those drawings corrected
/// must not outlast them, or the form would lose stored values.
void TCBarImage::UndoCorrections()
{
    FMeasures.BarHeight = FRequested.BarHeight;
    FMeasures.Frame = FRequested.Frame;
    FInput.StartChar = FRequested.StartChar;
}

Bars::Pattern TCBarImage::Calculate()
{
    switch (FBarType) {
    case btJAN:
        return Bars::Calc_JAN(FInput);
    case btUPC:
        return Bars::Calc_UPC(FInput);
    case btCODE39:
        return Bars::Calc_CODE39(FInput);
    case btNW7:
        return Bars::Calc_NW7(FInput);
    case btITF:
        return Bars::Calc_ITF(FInput);
    case btCTF:
        return Bars::Calc_CTF(FInput);
    case btIATA:
        return Bars::Calc_IATA(FInput);
    case btMATRIX:
        return Bars::Calc_MATRIX(FInput);
    case btNEC:
        return Bars::Calc_NEC(FInput);
    case btCUSTOMER:
        return Bars::Calc_CUSTOMER(FInput);
    case btCODE128:
        return Bars::Calc_CODE128(FInput);
    case btCODE93:
        return Bars::Calc_CODE93(FInput);
    }
    return {};
}

/// Returns whether the caption gave a symbol.
bool TCBarImage::CalculateAndDraw()
{
    FBarDisped = false;
    if (Picture().IsEmpty())
        SetPicture(BlankBitmap(size()));

    if (FInput.Caption.empty()) {
        FPattern = {};
        if (FPictureType == ptBMP)
            SetPicture(BlankBitmap(size(), FBorderColor));
        return false;
    }

    FPattern = Calculate();
    if (FPattern.Elements.empty())
        return false;
    if (FBarDebug)
        return true;

    const auto frame = FBarType == btITF ? Bars::FrameAround::BarsOnly : Bars::FrameAround::Block;
    const std::optional layout = Bars::LayOut(FPattern, FMeasures, MeasureTexts(), frame);
    if (!layout || !(FPictureType == ptBMP ? PaintBarcodeB(*layout) : PaintBarcodeM(*layout))) {
        FPattern = {}; // Too big to draw, which the application must be able to tell.
        return false;
    }
    FBarWidth = layout->BarWidth;
    FMeasures.BarHeight = layout->BarHeight;
    FMeasures.Frame = layout->Frame;
    return true;
}

bool TCBarImage::PaintBarcodeB(const Bars::Layout& layout)
{
    // With AutoFit the position belongs to the upright picture and turns with it; without, to the control.
    const QPoint position = BlockPosition();
    if (FAutoFit) {
        const QSize fitted = Rotated(Reach(position, layout.Block), FAngle);
        if (!IsPictureSize(fitted))
            return false;
        SetPicture(RenderBitmap(layout, position, fitted));
        FitTo(fitted);
    } else {
        SetPicture(
            RenderBitmap(layout, Bars::UprightPosition(position, layout.Block, size(), FAngle), size()));
        if (const QSize needed = Reach(position, Rotated(layout.Block, FAngle)); IsPictureSize(needed))
            SetSymbolSize(needed);
    }
    return true;
}

bool TCBarImage::PaintBarcodeM(const Bars::Layout& layout)
{
    const QSize fitted = Reach(BlockPosition(), layout.Block);
    if (!IsPictureSize(fitted))
        return false;

    TMetafile sheet(fitted);
    sheet.FillRect({0, 0, fitted.width(), fitted.height()}, FBorderColor);
    Record(sheet, layout, BlockPosition());
    // Programs that paste a metafile tend to cut off its last row and column.
    sheet.SetSize(fitted + QSize(1, 1));
    SetPicture(sheet);
    FitTo(fitted);
    return true;
}

void TCBarImage::FitTo(QSize size)
{
    SetSymbolSize(size);
    resize(size);
}

/// Draws upright, and turns the finished bitmap, which then has `shownSize`.
QImage TCBarImage::RenderBitmap(const Bars::Layout& layout, QPoint position, QSize shownSize) const
{
    const bool keepsBackground = FTransparent && !Designing();
    QImage bitmap = BlankBitmap(shownSize, keepsBackground ? clWhite : FBorderColor);
    if (bitmap.isNull())
        return {};
    if (keepsBackground)
        QPainter(&bitmap).drawImage(0, 0, Picture().Bitmap());
    bitmap = RotateBitmap(bitmap, 360 - FAngle);

    TMetafile sheet(bitmap.size());
    Record(sheet, layout, position);
    QPainter painter(&bitmap);
    sheet.Draw(painter, bitmap.rect());
    painter.end();
    return RotateBitmap(bitmap, FAngle);
}

Bars::TextSizes TCBarImage::MeasureTexts() const
{
    const auto measure = [this](const QString& text) {
        return text.isEmpty() ? QSize(0, 0) : QSize(TextWidth(FSymbolFont, text), TextHeight(FSymbolFont));
    };
    return {measure(FSymbolDisp ? Symbol() : QString()), measure(FGuideTop), measure(FGuideBottom)};
}

QPoint TCBarImage::BlockPosition() const
{
    return {qBound(-Bars::MaxLength, FBarLeft, Bars::MaxLength),
            qBound(-Bars::MaxLength, FBarTop, Bars::MaxLength)};
}

void TCBarImage::Record(TMetafile& sheet, const Bars::Layout& layout, QPoint position) const
{
    const auto fill = [&](const std::vector<TRect>& rects) {
        for (const TRect& rect : rects)
            sheet.FillRect(rect.Moved(position.x(), position.y()), FCellColor);
    };
    const auto write = [&](QPoint at, const QString& text) {
        sheet.TextOut(position + at, text, FSymbolFont, FSymbolFontColor);
    };

    fill(layout.Bars);
    if (FSymbolDisp)
        write(layout.Symbol, Symbol());
    fill(layout.FrameBands);
    write(layout.GuideTop, FGuideTop);
    write(layout.GuideBottom, FGuideBottom);
}

} // namespace Kivaro
