#include <kivaro/barcode/TCBarImage.h>

#include <kivaro/platform/canvas/TextDrawing.h>

#include <QPainter>
#include <QPointer>

#include <cmath>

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

/// The same font where a pixel is `scale` device pixels.
QFont Scaled(QFont font, qreal scale)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    return font;
}

} // namespace

void TCBarImage::PaintBarcode()
{
    if (!FBarEnabled) {
        ForgetDrawing();
        return;
    }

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

    // Whatever stays in the picture, it is no longer what the settings would draw.
    ForgetDrawing();
    FPattern = Calculate();
    if (FPattern.Elements.empty() || FBarDebug)
        return !FPattern.Elements.empty();

    const auto frame = FBarType == btITF ? Bars::FrameAround::BarsOnly : Bars::FrameAround::Block;
    const std::optional layout = Bars::LayOut(FPattern, FMeasures, MeasureTexts(1), frame);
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
    FUnderlay = FTransparent && !Designing() ? Picture().Bitmap() : QImage();
    // With AutoFit the position belongs to the upright picture and turns with it; without, to the control.
    const QPoint position = BlockPosition();
    if (FAutoFit) {
        const QSize fitted = Rotated(Reach(position, layout.Block), FAngle);
        if (!IsPictureSize(fitted))
            return false;
        SetDrawnPicture(RenderBitmap(layout, position, fitted, FAngle, 1));
        FitTo(fitted);
    } else {
        SetDrawnPicture(RenderBitmap(layout, Bars::UprightPosition(position, layout.Block, size(), FAngle),
                                     size(), FAngle, 1));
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
    Record(sheet, layout, BlockPosition(), 1);
    // Programs that paste a metafile tend to cut off its last row and column.
    sheet.SetSize(fitted + QSize(1, 1));
    FUnderlay = {};
    SetDrawnPicture(sheet);
    FitTo(fitted);
    return true;
}

void TCBarImage::FitTo(QSize size)
{
    SetSymbolSize(size);
    resize(size);
}

/// Draws upright, and turns the finished bitmap, which then has `shownSize`. At a `scale` other than 1 the
/// layout is in device pixels, and the texts are drawn as large as a painter of that scale would draw them.
QImage TCBarImage::RenderBitmap(const Bars::Layout& layout, QPoint position, QSize shownSize, int angle,
                                qreal scale) const
{
    const bool keepsBackground = !FUnderlay.isNull();
    QImage bitmap = BlankBitmap(shownSize, keepsBackground ? clWhite : FBorderColor);
    if (bitmap.isNull())
        return {};
    if (keepsBackground)
        QPainter(&bitmap).drawImage(QRectF(QPointF(), QSizeF(FUnderlay.size()) * scale), FUnderlay);
    bitmap = RotateBitmap(bitmap, 360 - angle);

    TMetafile sheet(bitmap.size());
    Record(sheet, layout, position, scale);
    QPainter painter(&bitmap);
    sheet.Draw(painter, bitmap.rect());
    painter.end();
    return RotateBitmap(bitmap, angle);
}

// The picture was drawn with the same layout at a scale of 1: that layout tells how much room the symbol
// has, which the layout in device pixels shares out between the quiet zones.
QImage TCBarImage::DrawnAt(qreal scale) const
{
    const auto frame = FBarType == btITF ? Bars::FrameAround::BarsOnly : Bars::FrameAround::Block;
    const std::optional upright = Bars::LayOut(FPattern, FMeasures, MeasureTexts(1), frame);
    Bars::Measures measures = Bars::ScaledMeasures(FMeasures, scale);
    std::optional layout = Bars::LayOut(FPattern, measures, MeasureTexts(scale), frame);
    if (!upright || !layout)
        return {};
    const int spare = static_cast<int>(std::floor(upright->Block.width() * scale)) - layout->Block.width();
    if (spare > 0) {
        measures.BarMarginLeft += spare / 2;
        measures.BarMarginRight += spare - spare / 2;
        layout = Bars::LayOut(FPattern, measures, MeasureTexts(scale), frame);
    }

    const QSize shown(static_cast<int>(std::ceil(Picture().Size().width() * scale)),
                      static_cast<int>(std::ceil(Picture().Size().height() * scale)));
    const QPoint position(static_cast<int>(std::lround(BlockPosition().x() * scale)),
                          static_cast<int>(std::lround(BlockPosition().y() * scale)));
    if (!layout || !IsPictureSize(shown))
        return {};
    if (FPictureType != ptBMP)
        return RenderBitmap(*layout, position, shown, 0, scale);
    if (FAutoFit)
        return RenderBitmap(*layout, position, shown, FAngle, scale);
    return RenderBitmap(*layout, Bars::UprightPosition(position, layout->Block, shown, FAngle), shown, FAngle,
                        scale);
}

Bars::TextSizes TCBarImage::MeasureTexts(qreal scale) const
{
    const auto measure = [&](const QString& text) {
        if (text.isEmpty())
            return QSize(0, 0);
        const auto scaled = [scale](int length) { return static_cast<int>(std::ceil(length * scale)); };
        return QSize(scaled(TextWidth(FSymbolFont, text)), scaled(TextHeight(FSymbolFont)));
    };
    return {measure(FSymbolDisp ? Symbol() : QString()), measure(FGuideTop), measure(FGuideBottom)};
}

QPoint TCBarImage::BlockPosition() const
{
    return {qBound(-Bars::MaxLength, FBarLeft, Bars::MaxLength),
            qBound(-Bars::MaxLength, FBarTop, Bars::MaxLength)};
}

void TCBarImage::Record(TMetafile& sheet, const Bars::Layout& layout, QPoint position, qreal scale) const
{
    const QFont font = scale == 1 ? FSymbolFont : Scaled(FSymbolFont, scale);
    const auto fill = [&](const std::vector<TRect>& rects) {
        for (const TRect& rect : rects)
            sheet.FillRect(rect.Moved(position.x(), position.y()), FCellColor);
    };
    const auto write = [&](QPoint at, const QString& text) {
        sheet.TextOut(position + at, text, font, FSymbolFontColor);
    };

    fill(layout.Bars);
    if (FSymbolDisp)
        write(layout.Symbol, Symbol());
    fill(layout.FrameBands);
    write(layout.GuideTop, FGuideTop);
    write(layout.GuideBottom, FGuideBottom);
}

} // namespace Kivaro
