#include <kivaro/barcode/TCQRImage.h>

#include <kivaro/barcode/logic/DevicePixels.h>
#include <kivaro/barcode/logic/QRTables.h>
#include <kivaro/platform/conversions/CodePage.h>

#include <algorithm>
#include <cstring>

namespace Kivaro {

using namespace Platform;

namespace {

constexpr int QuietModules = 4;
constexpr int MaxCellSize = 20;
/// The mask and the version that the encoder chooses itself.
constexpr int BestMask = -1;
constexpr int SmallestVersion = 0;

/// Fills the first pixel row of each row of modules and copies it to the others.
QImage Render(const TCQRCode& code, int cellSize)
{
    const auto pixelOf = [cellSize](int module) { return cellSize * (module + QuietModules); };
    const int side = pixelOf(code.m_nSymbleSize + QuietModules);
    QImage bitmap = BlankBitmap({side, side});
    for (int y = 0; y < code.m_nSymbleSize; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(pixelOf(y)));
        for (int x = 0; x < code.m_nSymbleSize; ++x) {
            if (code.m_byModuleData[x][y] != 0)
                std::fill_n(row + pixelOf(x), cellSize, qRgb(0, 0, 0));
        }
        for (int copy = 1; copy < cellSize; ++copy)
            std::memcpy(bitmap.scanLine(pixelOf(y) + copy), row, bitmap.bytesPerLine());
    }
    return bitmap;
}

} // namespace

TCQRImage::TCQRImage(QWidget* parent) : TCustomImage(parent)
{
    SetCenter(true);
}

void TCQRImage::SetCorrectLevel(TQRLevel value)
{
    SetAndEncode(FCorrectLevel, std::clamp(value, qrLevel0L, qrLevel3H));
}

void TCQRImage::SetMaskingNo(int value)
{
    SetAndEncode(FMaskingNo, std::clamp(value, BestMask, QR::MaskCount - 1));
}

void TCQRImage::SetCellSize(int value)
{
    SetAndEncode(FCellSize, std::clamp(value, 1, MaxCellSize));
}

void TCQRImage::SetQRVersion(int value)
{
    SetAndEncode(FQRVersion, std::clamp(value, SmallestVersion, QR::MaxVersion));
}

bool TCQRImage::Encode(const QString& value)
{
    if (!FCQRCode->EncodeData(FCorrectLevel, FQRVersion, FAutoExpand, FMaskingNo, ToAnsi(value))) {
        if (!Picture().IsEmpty())
            SetPicture(BlankBitmap(size()));
        return false;
    }
    SetDrawnPicture(Render(*FCQRCode, FCellSize));
    SetSymbolSize(Picture().Size());
    return true;
}

QImage TCQRImage::DrawnAt(qreal scale) const
{
    return Render(*FCQRCode, ModulePixels(FCellSize, scale));
}

void TCQRImage::CopyClipbord()
{
    if (!Picture().Bitmap().isNull())
        SaveToClipboard(Picture());
}

} // namespace Kivaro

#include "moc_TCQRImage.cpp"
