/*
 * Builds a page of barcode cards, each a symbol with an edit below it that changes its caption as
 * the user types. A table supplies the plain samples, and a QR code and a turned, framed label are
 * added by hand. The widgets are created without a parent and pass to the card or page whose
 * layout takes them in; the page itself goes to the caller.
 */
#include "Pages.h"

#include <kivaro/barcode/CBarCode.h>
#include <kivaro/platform/canvas/Fonts.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Kivaro;

namespace {

struct Sample {
    const char* Title;
    TCBarImage::TBarType Type;
    const char* Caption;
    int CellWidth;
};

// The page fills its grid in this order, three to a row. Twelve entries make four rows, the height
// that the two cards in the last column are placed for.
constexpr Sample Samples[]{
    {"JAN", TCBarImage::btJAN, "490123456789", 2},
    {"UPC", TCBarImage::btUPC, "0425261", 2},
    {"Code 39", TCBarImage::btCODE39, "KIVARO-39", 1},
    {"NW-7（Codabar）", TCBarImage::btNW7, "1234-5678-90", 1},
    {"ITF", TCBarImage::btITF, "14901234567891", 1},
    {"Industrial 2 of 5", TCBarImage::btCTF, "20240401", 1},
    {"IATA 2 of 5", TCBarImage::btIATA, "131123456", 1},
    {"Matrix 2 of 5", TCBarImage::btMATRIX, "0123456789", 1},
    {"NEC 2 of 5", TCBarImage::btNEC, "0123456789", 1},
    {"Code 128", TCBarImage::btCODE128, "NO.<CODEC><10><24>", 2},
    {"Code 93", TCBarImage::btCODE93, "KIVARO", 2},
    {"郵便カスタマバーコード", TCBarImage::btCUSTOMER, "15400233-16-4", 2},
};

/// A symbol above the edit that changes its caption.
template <class Image>
QWidget* Card(const QString& title, Image* image)
{
    // Reads the caption back from the image, so the image must have its caption before it gets a
    // card.
    auto* edit = new QLineEdit(image->Caption());
    edit->setCursorPosition(0);
    // `textEdited` reports only what the user types, not text set by code.
    QObject::connect(edit, &QLineEdit::textEdited, image, &Image::SetCaption);

    auto* card = new QGroupBox(title);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(image, 1, Qt::AlignCenter);
    layout->addWidget(edit);
    return card;
}

TCBarImage* Barcode(const Sample& sample)
{
    QFont font;
    font.setPixelSize(12);

    auto* image = new TCBarImage;
    image->SetAutoFit(true);
    image->SetBarType(sample.Type);
    image->SetBarHeight(56);
    image->SetBarMarginTop(4);
    image->SetBarMarginBottom(2);
    image->SetCellWidth(sample.CellWidth);
    image->SetCellRatio(30);
    image->SetSymbolFont(Platform::InGothicFace(font));
    image->SetCaption(sample.Caption);
    // A rejected caption would leave the last barcode standing.
    QObject::connect(image, &TCBarImage::OnChangedCode, image, [image] {
        // An empty symbol is the sign of a rejected caption.
        if (image->Symbol().isEmpty())
            image->Clear();
    });
    return image;
}

TCQRImage* QRCode()
{
    auto* image = new TCQRImage;
    image->SetCellSize(4);
    image->SetCaption("受注 No.1024 山田商店 様");
    return image;
}

TCBarImage* TurnedLabel()
{
    // The title stays empty because `Barcode` does not read it; the card gets its own title from
    // `BarcodePage`.
    TCBarImage* image = Barcode({"", TCBarImage::btJAN, "4901234", 2});
    image->SetAngle(270);
    image->SetBarMarginLeft(20);
    image->SetBarMarginRight(20);
    image->SetBarMarginTop(24);
    image->SetBarMarginBottom(22);
    image->SetGuideTop("静岡県産 煎茶");
    image->SetGuideBottom("100g 980円");
    image->SetGuideBottomAlignment(Platform::taRightJustify);
    image->SetCellColor({0x10, 0x40, 0x28});
    image->SetBorderColor({0xFF, 0xFB, 0xE8});
    image->SetFrame(2);
    return image;
}

} // namespace

QWidget* BarcodePage()
{
    constexpr int columns = 3;

    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // `count()` is the number of cards placed so far, as the new one is added only after the
    // arguments are evaluated. The fifth card sees 4 and goes to row 1, column 1.
    for (const Sample& sample : Samples)
        layout->addWidget(Card(sample.Title, Barcode(sample)), layout->count() / columns,
                          layout->count() % columns);
    // Each of these two cards spans two rows in the fourth column, rows 0 and 1 here and rows 2
    // and 3 below.
    layout->addWidget(Card("QR コード", QRCode()), 0, columns, 2, 1);
    layout->addWidget(Card("回転・枠・ガイド文字", TurnedLabel()), 2, columns, 2, 1);
    return page;
}
