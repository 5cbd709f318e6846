#pragma once

#include <kivaro/barcode/TCustomImage.h>
#include <kivaro/barcode/logic/TCQRCode.h>
#include <kivaro/shared/Tags.h>

#include <memory>

namespace Kivaro {

/// Shows a text as a QR code: black on white with its quiet zone, in the middle of the control.
///
/// ```cpp
/// auto* code = new TCQRImage(form);
/// code->SetCellSize(3);
/// code->SetCaption("受注 No.1024");
/// ```
///
/// The text is encoded in code page 932, where a character that it lacks becomes "?". Each setter encodes
/// at once. A text that cannot be encoded turns the picture white; `Encode` tells when that happened.
class KIVARO_EXPORT TCQRImage : public TCustomImage, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(bool AutoExpand READ AutoExpand WRITE SetAutoExpand)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Kivaro::TCQRImage::TQRLevel CorrectLevel READ CorrectLevel WRITE SetCorrectLevel)
    Q_PROPERTY(int MaskingNo READ MaskingNo WRITE SetMaskingNo)
    Q_PROPERTY(int CellSize READ CellSize WRITE SetCellSize)
    Q_PROPERTY(Kivaro::Platform::TPicture Picture READ Picture WRITE SetPicture STORED false DESIGNABLE false)
    Q_PROPERTY(int QRVersion READ QRVersion WRITE SetQRVersion)
    KIVARO_TAG_PROPERTIES(int)

public:
    /// How much of the symbol may be damaged: about 7, 15, 25 and 30 per cent.
    enum TQRLevel : int { qrLevel0L, qrLevel1M, qrLevel2Q, qrLevel3H };
    Q_ENUM(TQRLevel)

    explicit TCQRImage(QWidget* parent = nullptr);

    /// Shows `value` with the present settings, without changing `Caption`. False when it is empty or does
    /// not fit.
    bool Encode(const QString& value);
    /// Puts the bitmap on the clipboard, if there is one.
    void CopyClipbord();

    /// A text that is too long for `QRVersion` gets a bigger symbol instead of none.
    bool AutoExpand() const { return FAutoExpand; }
    void SetAutoExpand(bool value) { SetAndEncode(FAutoExpand, value); }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& value) { SetAndEncode(FCaption, value); }
    TQRLevel CorrectLevel() const { return FCorrectLevel; }
    /// A value beyond the four levels becomes the nearest of them.
    void SetCorrectLevel(TQRLevel value);
    /// The mask pattern 0 to 7, or -1 for the one that scans best; kept within that range.
    int MaskingNo() const { return FMaskingNo; }
    void SetMaskingNo(int value);
    /// The pixels on a module's side, kept within 1 to 20.
    int CellSize() const { return FCellSize; }
    void SetCellSize(int value);
    /// The version 1 to 40, which has 17 + 4 x version modules a side, or 0 for the smallest that fits;
    /// kept within 0 to 40.
    int QRVersion() const { return FQRVersion; }
    void SetQRVersion(int value);

    using TCustomImage::Picture;
    using TCustomImage::SetPicture;

protected:
    /// Each module a square of whole device pixels.
    QImage DrawnAt(qreal scale) const override;

private:
    template <class T>
    void SetAndEncode(T& field, const T& value)
    {
        field = value;
        Encode(FCaption);
    }

    std::unique_ptr<TCQRCode> FCQRCode = std::make_unique<TCQRCode>();
    bool FAutoExpand = true;
    QString FCaption;
    TQRLevel FCorrectLevel = qrLevel1M;
    int FMaskingNo = -1;
    int FCellSize = 2;
    int FQRVersion = 0;
};

} // namespace Kivaro
