/*
 * Times the barcode widgets against libqrencode and libzint, first for encoding alone and then for
 * encoding, drawing and showing a symbol. Static initialisation of `Barcode` registers the family,
 * whose function later runs the measurements one after another. For drawing, a `Shown` form holds
 * both widgets, an `Alternating` supplies the captions in turn, and the peer paints its symbol
 * into an image that an `ImageView` shows. Both sides repaint at once, so that painting falls
 * within the measured time.
 */
#include "Bench.h"

#include <kivaro/barcode/TCBarImage.h>
#include <kivaro/barcode/TCQRImage.h>
#include <kivaro/barcode/logic/TCQRCode.h>

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <qrencode.h>
#include <zint.h>

#include <memory>
#include <string>

namespace {

constexpr int LevelM = 1;

/// Mostly small letters, with enough digits and capitals to give the mode analysis work.
std::string SampleText(int length)
{
    const std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz/?=&ABCD0123";
    // The length seeds the generator, so two calls with one length return equal texts, and each
    // run of the program encodes the same ones.
    QRandomGenerator random(length);
    std::string text(length, ' ');
    for (char& character : text)
        character = alphabet[random.bounded(static_cast<int>(alphabet.size()))];
    return text;
}

void Require(bool encoded)
{
    if (!encoded)
        qFatal("An encoder refused the sample text");
}

void MeasureEncoding(int length)
{
    const std::string text = SampleText(length);
    const auto code = std::make_unique<Kivaro::TCQRCode>();
    const auto ours = [&] { Require(code->EncodeData(LevelM, 0, true, -1, text)); };

    // Version 0 lets libqrencode choose the smallest symbol that fits, and the final 1 keeps small
    // letters as they are.
    const auto qrencode = [&] {
        QRcode* result = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        Require(result != nullptr);
        QRcode_free(result);
    };

    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_QRCODE;
    const auto zint = [&] {
        ZBarcode_Clear(symbol.get());
        // libzint counts the levels from 1 for L, so M is 2 there. It is set before each encoding,
        // so no run depends on what an earlier one left in the symbol.
        symbol->option_1 = LevelM + 1;
        Require(ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(text.data()), length) ==
                0);
    };

    const QString what = QString("QR code of %1 bytes, level M").arg(length);
    Bench::Report(what, "libqrencode", Bench::Measure(ours, qrencode), 0.5);
    Bench::Report(what, "libzint", Bench::Measure(ours, zint), 0.5);
}

/// What a Qt developer would write to show a symbol that another library encoded: a widget that paints
/// an image.
class ImageView : public QWidget
{
public:
    using QWidget::QWidget;
    QImage Image;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(0, 0, Image); }
};

/// A form that shows ours and the peer's symbol side by side.
struct Shown {
    explicit Shown(QWidget& ours)
    {
        Form.resize(1200, 400);
        ours.setParent(&Form);
        ours.setGeometry(0, 0, 1200, 200);
        Peer.setGeometry(0, 200, 1200, 200);
        Form.show();
        if (!QTest::qWaitForWindowExposed(&Form))
            qFatal("The form was not shown");
    }

    // The order matters: `Peer` is destroyed first and leaves `Form`, which then deletes its
    // remaining children. The other way round, `Form` would delete a member that is not on the
    // heap. Ours is such a remaining child, so it has to come from `new`.
    QWidget Form;
    ImageView Peer{&Form};
};

/// Each round shows the other of two captions, so that each is encoded and drawn afresh.
struct Alternating {
    // The first call returns `Texts[1]` and the second `Texts[0]`, so a caller can show `Texts[0]`
    // beforehand and still begin with a change.
    const std::string& Next() { return Texts[++Round % 2]; }
    std::string Texts[2];
    int Round = 0;
};

using Symbol = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

/// The modules of each row of a zint symbol as black bars, and its human-readable line below them.
void DrawBars(const zint_symbol& symbol, QImage& image, int moduleWidth)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    const int barHeight = image.height() - painter.fontMetrics().height();
    int top = 0;
    for (int row = 0; row < symbol.rows; ++row) {
        const int height = symbol.rows == 1 ? barHeight : qRound(symbol.row_height[row]);
        const auto dark = [&](int column) {
            // Modules are packed eight to a byte, lowest bit first: column 10 is bit 2 of byte 1.
            return (symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1;
        };
        for (int column = 0; column < symbol.width;) {
            if (!dark(column)) {
                ++column;
                continue;
            }
            // A run of dark modules becomes one rectangle: columns 3 to 5 at a module width of 2
            // fill 6 pixels from x = 6.
            const int start = column;
            while (column < symbol.width && dark(column))
                ++column;
            painter.fillRect(start * moduleWidth, top, (column - start) * moduleWidth, height, Qt::black);
        }
        top += height;
    }
    painter.drawText(QRect(0, top, image.width(), image.height() - top), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromUtf8(reinterpret_cast<const char*>(symbol.text)));
}

void MeasureBarDrawing(Kivaro::TCBarImage::TBarType type, int zintType, const QString& name,
                       Alternating texts)
{
    constexpr int ModuleWidth = 2;
    constexpr int BarHeight = 60;
    auto* ours = new Kivaro::TCBarImage;
    ours->SetAutoFit(true);
    ours->SetBarType(type);
    ours->SetBarHeight(BarHeight);
    ours->SetCellWidth(ModuleWidth);
    Shown form(*ours);
    ours->SetCaption(QString::fromStdString(texts.Texts[0]));
    if (ours->Symbol().isEmpty())
        qFatal("The sample caption was refused");
    // Taken once the caption is set, so that the peer's image is as large as our picture.
    const QSize size = ours->Picture().Size();

    const Symbol symbol(ZBarcode_Create(), ZBarcode_Delete);
    // The copy has a counter of its own, so each side alternates however often the other one runs.
    Alternating peerTexts = texts;
    const auto peer = [&] {
        const std::string& text = peerTexts.Next();
        ZBarcode_Clear(symbol.get());
        symbol->symbology = zintType;
        // Codes below `ZINT_ERROR` are warnings, with which a symbol is still made.
        Require(ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size())) < ZINT_ERROR);
        QImage image(size, QImage::Format_RGB32);
        DrawBars(*symbol, image, ModuleWidth);
        form.Peer.Image = std::move(image);
        form.Peer.repaint();
    };
    const auto drawOurs = [&] {
        ours->SetCaption(QString::fromStdString(texts.Next()));
        ours->repaint();
    };
    Bench::Report(QString("%1 encoded, drawn and shown").arg(name), "libzint and a QPainter",
                  Bench::Measure(drawOurs, peer), 2.5);
}

/// The same for a QR code, each module a square of `CellSize` pixels within a quiet zone of four.
void MeasureQRDrawing(int length, double goal)
{
    constexpr int CellSize = 2;
    constexpr int Quiet = 4;
    Alternating texts{{SampleText(length), SampleText(length)}};
    // Equal lengths gave equal texts; changing the last letter makes them differ without changing
    // the length.
    texts.Texts[1].back() = texts.Texts[0].back() == 'a' ? 'b' : 'a';
    auto* ours = new Kivaro::TCQRImage;
    ours->SetCellSize(CellSize);
    Shown form(*ours);

    const auto peer = [&] {
        const std::string& text = texts.Next();
        QRcode* code = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        Require(code != nullptr);
        // Twenty bytes at level M take 25 modules a side, so that image has (25 + 2 * 4) * 2 = 66
        // pixels a side.
        const int side = (code->width + 2 * Quiet) * CellSize;
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter has to end before the image is moved into the widget, hence the scope.
            QPainter painter(&image);
            for (int y = 0; y < code->width; ++y) {
                for (int x = 0; x < code->width; ++x) {
                    // Only the lowest bit tells dark from light; the higher ones hold other facts
                    // about the module.
                    if (code->data[y * code->width + x] & 1)
                        painter.fillRect((x + Quiet) * CellSize, (y + Quiet) * CellSize, CellSize, CellSize,
                                         Qt::black);
                }
            }
        }
        QRcode_free(code);
        form.Peer.Image = std::move(image);
        form.Peer.repaint();
    };
    const auto drawOurs = [&] {
        ours->SetCaption(QString::fromStdString(texts.Next()));
        ours->repaint();
    };
    Bench::Report(QString("QR code of %1 bytes encoded, drawn and shown").arg(length),
                  "libqrencode and a QPainter", Bench::Measure(drawOurs, peer), goal);
}

const Bench::Family Barcode("barcode", [] {
    // The last length is close to the 2,331 bytes that the largest QR code holds at level M.
    for (const int length : {20, 300, 2300})
        MeasureEncoding(length);
    MeasureBarDrawing(Kivaro::TCBarImage::btJAN, BARCODE_EANX, "EAN-13", {{"490123456789", "451234567890"}});
    MeasureBarDrawing(Kivaro::TCBarImage::btCODE128, BARCODE_CODE128, "Code 128 of 20 characters",
                      {{"ORDER-2026-12-30-001", "ORDER-2026-12-30-002"}});
    MeasureQRDrawing(20, 1);
    MeasureQRDrawing(300, 0.5);
});

} // namespace
