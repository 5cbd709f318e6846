#pragma once

#include <kivaro/barcode/TCustomImage.h>
#include <kivaro/barcode/logic/BarLayout.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/shared/Tags.h>

#include <functional>

namespace Kivaro {

/// Shows a text as a barcode, with its human-readable line, two guide texts and a frame.
///
/// ```cpp
/// auto* barcode = new TCBarImage(form);
/// barcode->SetAutoFit(true);
/// barcode->SetBarType(TCBarImage::btJAN);
/// barcode->SetCaption("490123456789"); // Symbol() is now 4901234567894
/// ```
///
/// Each setter draws at once. A caption that does not fit the symbology leaves the *previous* picture in
/// place; `Symbol` is then empty. Texts are kept in code page 932, where a character that it lacks becomes
/// "?". There the yen sign and the backslash share a byte; each text still shows the one that was typed.
class KIVARO_EXPORT TCBarImage : public TCustomImage, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(bool AutoFit READ AutoFit WRITE SetAutoFit)
    Q_PROPERTY(Kivaro::TCBarImage::TBarType BarType READ BarType WRITE SetBarType)
    Q_PROPERTY(int BarHeight READ BarHeight WRITE SetBarHeight)
    Q_PROPERTY(int BarLeft READ BarLeft WRITE SetBarLeft)
    Q_PROPERTY(int BarTop READ BarTop WRITE SetBarTop)
    Q_PROPERTY(int BarWidth READ BarWidth STORED false)
    Q_PROPERTY(int BarMarginBottom READ BarMarginBottom WRITE SetBarMarginBottom)
    Q_PROPERTY(int BarMarginLeft READ BarMarginLeft WRITE SetBarMarginLeft)
    Q_PROPERTY(int BarMarginRight READ BarMarginRight WRITE SetBarMarginRight)
    Q_PROPERTY(int BarMarginTop READ BarMarginTop WRITE SetBarMarginTop)
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool CD READ CD WRITE SetCD)
    Q_PROPERTY(QColor CellColor READ CellColor WRITE SetCellColor)
    Q_PROPERTY(int CellRatio READ CellRatio WRITE SetCellRatio)
    Q_PROPERTY(int CellWidth READ CellWidth WRITE SetCellWidth)
    Q_PROPERTY(int Frame READ Frame WRITE SetFrame)
    Q_PROPERTY(QString GuideBottom READ GuideBottom WRITE SetGuideBottom)
    Q_PROPERTY(Kivaro::Platform::TAlignment GuideBottomAlignment READ GuideBottomAlignment WRITE
                   SetGuideBottomAlignment)
    Q_PROPERTY(QString GuideTop READ GuideTop WRITE SetGuideTop)
    Q_PROPERTY(
        Kivaro::Platform::TAlignment GuideTopAlignment READ GuideTopAlignment WRITE SetGuideTopAlignment)
    Q_PROPERTY(Kivaro::Platform::TPicture Picture READ Picture WRITE SetPicture STORED false DESIGNABLE false)
    Q_PROPERTY(QChar StartChar READ StartChar WRITE SetStartChar)
    Q_PROPERTY(QChar StopChar READ StopChar WRITE SetStopChar)
    Q_PROPERTY(QString Symbol READ Symbol STORED false)
    Q_PROPERTY(Kivaro::TCBarImage::TSymbolCharCase SymbolCharCase READ SymbolCharCase WRITE SetSymbolCharCase)
    Q_PROPERTY(bool SymbolCdDisp READ SymbolCdDisp WRITE SetSymbolCdDisp)
    Q_PROPERTY(bool SymbolDisp READ SymbolDisp WRITE SetSymbolDisp)
    Q_PROPERTY(QFont SymbolFont READ SymbolFont WRITE SetSymbolFont)
    Q_PROPERTY(QColor SymbolFontColor READ SymbolFontColor WRITE SetSymbolFontColor)
    KIVARO_TAG_PROPERTIES(int)
    Q_PROPERTY(QString CDC READ CDC STORED false DESIGNABLE false)
    Q_PROPERTY(int CDN READ CDN STORED false DESIGNABLE false)

public:
    /// The symbologies. logic/BarPatterns.h tells which captions each accepts.
    enum TBarType : int {
        btJAN,      ///< EAN-8 and EAN-13, without their check digit
        btUPC,      ///< UPC-A and UPC-E, without their check digit
        btCODE39,   ///< Code 39
        btNW7,      ///< Codabar
        btITF,      ///< Interleaved 2 of 5
        btCTF,      ///< Industrial 2 of 5
        btIATA,     ///< IATA 2 of 5
        btMATRIX,   ///< Matrix 2 of 5
        btNEC,      ///< NEC 2 of 5
        btCUSTOMER, ///< Japan Post's customer barcode
        btCODE128,  ///< Code 128
        btCODE93,   ///< Code 93
    };
    Q_ENUM(TBarType)
    enum TSymbolCharCase { scUpperCase, scLowerCase };
    Q_ENUM(TSymbolCharCase)
    /// The two metafile types draw alike and differ in what `CopyClipbord` gives.
    enum TPictureType { ptBMP, ptEMF, ptWMF };
    Q_ENUM(TPictureType)

    explicit TCBarImage(QWidget* parent = nullptr);

    /// Empties the picture.
    virtual void Clear();
    /// Puts the picture on the clipboard.
    virtual void CopyClipbord();

    // What is encoded.
    TBarType BarType() const { return FBarType; }
    void SetBarType(TBarType value) { SetAndDraw(FBarType, value); }
    QString Caption() const;
    void SetCaption(const QString& value);
    /// Adds a check character where it is optional: Code 39, Codabar, and 2 of 5 other than IATA.
    bool CD() const { return FInput.CD; }
    void SetCD(bool value) { SetAndDraw(FInput.CD, value, HasTwoWidths() && FBarType != btIATA); }
    /// Codabar's start letter, A to D. As a capital A to C it is also the first code set of Code 128.
    QChar StartChar() const { return QLatin1Char(FInput.StartChar); }
    void SetStartChar(QChar value);
    QChar StopChar() const { return QLatin1Char(FInput.StopChar); }
    void SetStopChar(QChar value);
    /// The case in which `StartChar` and `StopChar` are kept and shown.
    TSymbolCharCase SymbolCharCase() const { return FInput.LowerCaseLetters ? scLowerCase : scUpperCase; }
    void SetSymbolCharCase(TSymbolCharCase value);

    // The results of the last drawing.
    /// The human-readable line; empty when the caption was rejected.
    QString Symbol() const;
    /// The check characters as `Symbol` shows them.
    QString CDC() const;
    /// The check character's value; -1 without one, and for Code 128, Code 93 and the postal code.
    int CDN() const { return FPattern.CheckValue; }
    /// The width of the bars or of `Symbol`, whichever is greater.
    int BarWidth() const { return FBarWidth; }
    using TCustomImage::Picture;
    using TCustomImage::SetPicture;

    // Size and place, in pixels.
    /// Clockwise: 0, 90, 180 or 270. Other values are ignored.
    int Angle() const { return FAngle; }
    void SetAngle(int value);
    /// The control takes the size of the barcode.
    bool AutoFit() const { return FAutoFit; }
    void SetAutoFit(bool value);
    /// Of bars and `Symbol` together. Drawing raises one that is too small, and sets it for the postal code.
    int BarHeight() const { return FMeasures.BarHeight; }
    void SetBarHeight(int value);
    /// Where the barcode with its margins lies in the picture.
    int BarLeft() const { return FBarLeft; }
    void SetBarLeft(int value) { SetAndDraw(FBarLeft, value); }
    int BarTop() const { return FBarTop; }
    void SetBarTop(int value) { SetAndDraw(FBarTop, value); }
    /// Never negative. The side margins are the quiet zones; the other two make room for the guide texts.
    int BarMarginLeft() const { return FMeasures.BarMarginLeft; }
    void SetBarMarginLeft(int value) { SetAndDraw(FMeasures.BarMarginLeft, qMax(value, 0)); }
    int BarMarginRight() const { return FMeasures.BarMarginRight; }
    void SetBarMarginRight(int value) { SetAndDraw(FMeasures.BarMarginRight, qMax(value, 0)); }
    int BarMarginTop() const { return FMeasures.BarMarginTop; }
    void SetBarMarginTop(int value) { SetAndDraw(FMeasures.BarMarginTop, qMax(value, 0)); }
    int BarMarginBottom() const { return FMeasures.BarMarginBottom; }
    void SetBarMarginBottom(int value) { SetAndDraw(FMeasures.BarMarginBottom, qMax(value, 0)); }
    /// The narrowest bar, kept within 1 to 10.
    int CellWidth() const { return FMeasures.CellWidth; }
    void SetCellWidth(int value) { SetAndDraw(FMeasures.CellWidth, qBound(1, value, 10)); }
    /// Ten times the ratio of wide to narrow in Code 39, Codabar and 2 of 5, kept within 20 to 30.
    int CellRatio() const { return FMeasures.CellRatio; }
    void SetCellRatio(int value) { SetAndDraw(FMeasures.CellRatio, qBound(20, value, 30), HasTwoWidths()); }
    /// The thickness of a frame, kept within 0 to 100. Drawing lowers one that has no room.
    int Frame() const { return FMeasures.Frame; }
    void SetFrame(int value);

    // Colours and texts.
    /// The background.
    QColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(const QColor& value) { SetAndDraw(FBorderColor, value); }
    /// The bars and the frame.
    QColor CellColor() const { return FCellColor; }
    void SetCellColor(const QColor& value) { SetAndDraw(FCellColor, value); }
    /// A line of text at the top of the top margin.
    QString GuideTop() const { return FGuideTop; }
    void SetGuideTop(const QString& value);
    Platform::TAlignment GuideTopAlignment() const { return FMeasures.GuideTopAlignment; }
    void SetGuideTopAlignment(Platform::TAlignment value);
    /// A line of text at the bottom of the bottom margin.
    QString GuideBottom() const { return FGuideBottom; }
    void SetGuideBottom(const QString& value);
    Platform::TAlignment GuideBottomAlignment() const { return FMeasures.GuideBottomAlignment; }
    void SetGuideBottomAlignment(Platform::TAlignment value);
    /// `Symbol` is drawn under the bars.
    bool SymbolDisp() const { return FSymbolDisp; }
    void SetSymbolDisp(bool value) { SetAndDraw(FSymbolDisp, value); }
    /// `Symbol` includes the check characters of Code 39, Codabar, Code 128 and Code 93.
    bool SymbolCdDisp() const { return FInput.SymbolCdDisp; }
    void SetSymbolCdDisp(bool value) { SetAndDraw(FInput.SymbolCdDisp, value); }
    /// The font and the colour of all three texts.
    QFont SymbolFont() const { return FSymbolFont; }
    void SetSymbolFont(const QFont& value);
    QColor SymbolFontColor() const { return FSymbolFontColor; }
    void SetSymbolFontColor(const QColor& value) { SetAndDraw(FSymbolFontColor, value); }

Q_SIGNALS:
    /// Before and after `Caption` is set. `Watch` is true when the text came from the watched clipboard.
    void OnChangeCode(QObject* Sender, bool Watch);
    void OnChangedCode(QObject* Sender, bool Watch);
    /// Before and after each drawing: when a property is set, or a control without `AutoFit` is resized.
    void OnPaintBar(QObject* Sender, bool Watch);
    void OnPaintedBar(QObject* Sender, bool Watch);
    /// When `ClipWatch` begins, and each time that the clipboard changes while it lasts.
    void OnClipChange(QObject* Sender);

protected:
    /// The barcode is drawn over what the bitmap holds. True ends `AutoFit` and metafiles.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    /// A metafile needs `AutoFit`, and is never turned by `Angle`.
    TPictureType PictureType() const { return FPictureType; }
    void SetPictureType(TPictureType value);
    /// While false, nothing is calculated or drawn.
    bool BarEnabled() const { return FBarEnabled; }
    void SetBarEnabled(bool value);
    /// `Symbol` and the check character are calculated, but the picture stays.
    bool BarDebug() const { return FBarDebug; }
    void SetBarDebug(bool value) { FBarDebug = value; }
    /// A caption that cannot be drawn empties the picture.
    bool ClearOption() const { return FClearOption; }
    void SetClearOption(bool value);
    /// Each text that is copied to the clipboard becomes the caption.
    bool ClipWatch() const { return FClipWatch; }
    void SetClipWatch(bool value);
    /// Replaces the handler of `OnClipChange` that pastes. Without any handler, nothing is watched.
    void SetOnClipChange(const std::function<void(QObject* Sender)>& handler);
    /// Whether the picture shows the present caption.
    bool BarDisped() const { return FBarDisped; }

    virtual void PaintBarcode();
    virtual void RepaintBarcode() { PaintBarcode(); }
    /// Rewrite the caption of a drawn UPC symbol in its short or its long form.
    virtual void RepaintUPCA2E() { RewriteUPC(Bars::UPCA2E); }
    virtual void RepaintUPCE2A() { RewriteUPC(Bars::UPCE2A); }
    /// Takes the clipboard's text up to its first CR LF as the caption, as much of it as fits in 256 bytes
    /// of code page 932.
    virtual void PasteFromClipboard();

    // Each of these raises the event of its name.
    virtual void ChangeCode() { Q_EMIT OnChangeCode(this, FWatch); }
    virtual void ChangedCode() { Q_EMIT OnChangedCode(this, FWatch); }
    virtual void PaintBar() { Q_EMIT OnPaintBar(this, FWatch); }
    virtual void PaintedBar() { Q_EMIT OnPaintedBar(this, FWatch); }
    virtual void ClipChange() { Q_EMIT OnClipChange(this); }

    void resizeEvent(QResizeEvent* event) override;
    /// The same layout in device pixels: a module and the quiet zones take whole device pixels.
    QImage DrawnAt(qreal scale) const override;

private:
    /// The values as they were set, for the properties that a drawing may correct.
    struct Requested {
        int BarHeight;
        int Frame;
        char StartChar;
    };

    template <class T>
    void SetAndDraw(T& field, const T& value, bool affectsPicture = true)
    {
        field = value;
        if (affectsPicture)
            PaintBarcode();
    }
    bool HasTwoWidths() const { return FBarType >= btCODE39 && FBarType <= btNEC; }
    void RewriteUPC(std::string (*convert)(std::string_view));

    void UndoCorrections();
    Bars::Pattern Calculate();
    bool CalculateAndDraw();
    bool PaintBarcodeB(const Bars::Layout& layout);
    bool PaintBarcodeM(const Bars::Layout& layout);
    void FitTo(QSize size);
    QImage RenderBitmap(const Bars::Layout& layout, QPoint position, QSize shownSize, int angle,
                        qreal scale) const;
    Bars::TextSizes MeasureTexts(qreal scale) const;
    QPoint BlockPosition() const;
    void Record(Platform::TMetafile& sheet, const Bars::Layout& layout, QPoint position, qreal scale) const;

    void UpdateClip();
    void ClipChangeHandler();

    TBarType FBarType = btNW7;
    Bars::Input FInput;
    /// The caption as it was given, which tells the backslashes from the yen signs in its 8-bit form.
    QString FTypedCaption;
    Bars::Measures FMeasures;
    Requested FRequested{FMeasures.BarHeight, FMeasures.Frame, FInput.StartChar};
    int FAngle = 0;
    int FBarLeft = 0;
    int FBarTop = 0;
    bool FAutoFit = false;
    QColor FBorderColor = Platform::clWhite;
    QColor FCellColor = Platform::clBlack;
    QString FGuideTop;
    QString FGuideBottom;
    bool FSymbolDisp = true;
    QFont FSymbolFont;
    QColor FSymbolFontColor = Platform::clWindowText;

    bool FTransparent = false;
    TPictureType FPictureType = ptBMP;
    bool FBarEnabled = true;
    bool FBarDebug = false;
    bool FClearOption = false;

    Bars::Pattern FPattern;
    /// What a transparent barcode was drawn over.
    QImage FUnderlay;
    int FBarWidth = 0;
    bool FBarDisped = false;

    bool FClipWatch = false;
    bool FSkip = false;
    bool FWatch = false;
    QMetaObject::Connection FClipHandler;
    QMetaObject::Connection FClipboardLink;
};

} // namespace Kivaro
