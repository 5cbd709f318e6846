#pragma once

#include <kivaro/button/TButtonState.h>
#include <kivaro/button/TGlyphCache.h>
#include <kivaro/button/logic/ButtonLayout.h>

#include <QFont>
#include <QPixmap>

#include <array>

namespace Kivaro {

/// The texts that go with a glyph, and how everything is to be arranged.
struct ButtonContent {
    QString Caption;
    QString Guide;
    QFont Font;
    QFont GuideFont;
    ButtonArrangement Arrangement;
    bool AVPitch = false;
    bool RightToLeft = false;
    /// False puts `clBtnFace` behind the glyph.
    bool Transparent = true;
};

/// A button's glyph: a strip of up to four equal images, one for each `TButtonState`. The image of a
/// state is built when it is first needed and kept in the list that all glyphs of its size share.
class KIVARO_EXPORT TButtonGlyph
{
    Q_DISABLE_COPY_MOVE(TButtonGlyph)

public:
    TButtonGlyph() = default;
    ~TButtonGlyph();

    QPixmap Glyph() const { return FOriginal; }
    /// Also sets `NumGlyphs` if the strip consists of squares. `transparentColor` may be invalid.
    void SetGlyph(const QPixmap& strip, const QColor& transparentColor);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);

    /// Makes sure that the image of `state` exists and returns its slot, or -1 when there is no glyph.
    int BuildStateImage(TButtonState state);

    /// The sizes of the glyph and of the texts of `content`.
    ButtonParts Measure(const ButtonContent& content) const;
    /// Draws the glyph, the caption and the guide in `client`, the texts in the painter's pen colour.
    void Draw(QPainter& painter, const Platform::TRect& client, const ButtonContent& content,
              TButtonState state);

private:
    static constexpr int MaxGlyphs = 4;
    static constexpr int NotBuilt = -1;

    /// In the strip's own pixels.
    QSize ImageSize() const { return {FOriginal.width() / FNumGlyphs, FOriginal.height()}; }
    int AddStateImage(TButtonState state);
    void ReleaseImages();
    void DrawStateImage(QPainter& painter, QPoint at, TButtonState state, bool transparent);

    std::shared_ptr<TGlyphCache> FCache = SharedGlyphCache();
    QPixmap FOriginal;
    QColor FTransparentColor;
    int FNumGlyphs = 1;
    TGlyphList* FGlyphList = nullptr;
    std::array<int, MaxGlyphs> FIndexs{NotBuilt, NotBuilt, NotBuilt, NotBuilt};
};

} // namespace Kivaro
