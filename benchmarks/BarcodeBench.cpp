#include "Bench.h"

#include <kivaro/barcode/logic/TCQRCode.h>

#include <QRandomGenerator>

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

    const auto qrencode = [&] {
        QRcode* result = QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        Require(result != nullptr);
        QRcode_free(result);
    };

    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    symbol->symbology = BARCODE_QRCODE;
    const auto zint = [&] {
        ZBarcode_Clear(symbol.get());
        symbol->option_1 = LevelM + 1;
        Require(ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(text.data()), length) ==
                0);
    };

    const QString what = QString("QR code of %1 bytes, level M").arg(length);
    Bench::Report(what, "libqrencode", Bench::Measure(ours, qrencode), 0.5);
    Bench::Report(what, "libzint", Bench::Measure(ours, zint), 0.5);
}

const Bench::Family Barcode("barcode", [] {
    for (const int length : {20, 300, 2300})
        MeasureEncoding(length);
});

} // namespace
