#include <kivaro/button/TButtonGlyph.h>

#include <kivaro/button/DisabledImages.h>
#include <kivaro/platform/Property.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/canvas/TextDrawing.h>
#include <kivaro/shared/DrawEvenPitchText.h>

#include <QPainter>

#include <utility>

namespace Kivaro {

using namespace Platform;

namespace {

TextFormat FormatOf(const ButtonContent& content, TAlignment alignment)
{
    return {.Alignment = alignment, .ShowAccelChar = true, .RightToLeft = content.RightToLeft};
}

QSize SizeOf(const QString& text, const QFont& font)
{
    return text.isEmpty() ? QSize(0, 0) : MeasureText(font, text, 0, {.ShowAccelChar = true});
}

void DrawCaptionText(QPainter& painter, const QString& text, const TRect& bounds, TButtonState state,
                     TextFormat format)
{
    if (state == bsDisabled)
        DrawEmbossedText(painter, text, bounds, format);
    else
        DrawText(painter, text, bounds, format);
}

} // namespace

TButtonGlyph::~TButtonGlyph()
{
    ReleaseImages();
}

void TButtonGlyph::SetGlyph(const QPixmap& strip, const QColor& transparentColor)
{
    ReleaseImages();
    FOriginal = strip;
    FTransparentColor = transparentColor;
    if (!strip.isNull() && strip.width() % strip.height() == 0) {
        const int squares = strip.width() / strip.height();
        SetNumGlyphs(squares > MaxGlyphs ? 1 : squares);
    }
}

void TButtonGlyph::SetNumGlyphs(int value)
{
    if (value > 0 && StoreIfChanged(FNumGlyphs, std::min(value, MaxGlyphs)))
        ReleaseImages();
}

void TButtonGlyph::ReleaseImages()
{
    if (!FGlyphList)
        return;
    for (int& index : FIndexs)
        FGlyphList->Delete(std::exchange(index, NotBuilt));
    FCache->ReturnList(std::exchange(FGlyphList, nullptr));
}

int TButtonGlyph::BuildStateImage(TButtonState state)
{
    if (state == bsDown && FNumGlyphs <= bsDown)
        state = bsUp;
    if (FIndexs[state] == NotBuilt && !ImageSize().isEmpty())
        FIndexs[state] = AddStateImage(state);
    return FIndexs[state];
}

int TButtonGlyph::AddStateImage(TButtonState state)
{
    const QSize size = ImageSize();
    if (!FGlyphList)
        FGlyphList = FCache->GetList(size);

    const QImage strip = FOriginal.toImage();
    const int number = state < FNumGlyphs ? state : bsUp;
    const QImage image = strip.copy({QPoint(number * size.width(), 0), size});
    if (state != bsDisabled)
        return FGlyphList->AddMasked(image, FTransparentColor);

    const QColor key = TransparentColorOf(strip, FTransparentColor);
    return FGlyphList->AddMasked(FNumGlyphs == 1 ? Embossed(image, key) : InButtonColors(image, key), {});
}

void TButtonGlyph::DrawStateImage(QPainter& painter, QPoint at, TButtonState state, bool transparent)
{
    const int index = BuildStateImage(state);
    if (index != NotBuilt)
        FGlyphList->Draw(painter, at, index, transparent || state == bsExclusive ? QColor() : clBtnFace);
}

ButtonParts TButtonGlyph::Measure(const ButtonContent& content) const
{
    return {.Glyph = ImageSize() / FOriginal.devicePixelRatio(),
            .Caption = SizeOf(content.Caption, content.Font),
            .Guide = SizeOf(content.Guide, content.GuideFont)};
}

void TButtonGlyph::Draw(QPainter& painter, const TRect& client, const ButtonContent& content,
                        TButtonState state)
{
    const ButtonLayout layout = CalcLayout(client, Measure(content), content.Arrangement);

    // Only the glyph gives way under the finger; the texts stay.
    const QPoint offset = IsPushedIn(state) ? QPoint(1, 1) : QPoint();
    DrawStateImage(painter, layout.Glyph + offset, state, content.Transparent);

    painter.setFont(content.Font);
    if (content.AVPitch)
        DrawEvenPitchText(painter, content.Caption, layout.Caption, content.Arrangement.Margin);
    else
        DrawCaptionText(painter, content.Caption, layout.Caption, state, FormatOf(content, taCenter));

    if (!content.Guide.isEmpty()) {
        painter.setFont(content.GuideFont);
        DrawCaptionText(painter, content.Guide, layout.Guide, state, FormatOf(content, taLeftJustify));
    }
}

} // namespace Kivaro
