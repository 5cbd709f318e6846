/*
 * Implements the barcode image's setters and the getters that need a conversion. A setter stores
 * its value and draws at once through SetAndDraw, unless the value cannot affect the present
 * picture. Drawing and the caption events run handlers that may delete the control, so a method
 * that goes on afterwards checks a QPointer first.
 */
#include <kivaro/barcode/TCBarImage.h>

#include <kivaro/platform/conversions/CodePage.h>

#include <QPointer>

namespace Kivaro {

using namespace Platform;

TCBarImage::TCBarImage(QWidget* parent) : TCustomImage(parent)
{
    SetOnClipChange([this](QObject*) { ClipChangeHandler(); });
}

void TCBarImage::Clear()
{
    FBarDisped = false;
    SetPicture({});
}

QString TCBarImage::Caption() const
{
    return FromAnsi(FInput.Caption, FTypedCaption);
}

void TCBarImage::SetCaption(const QString& value)
{
    const QPointer alive(this);
    ChangeCode();
    if (alive) {
        // Stored before the drawing, so that a handler which reads Caption or Symbol meanwhile
        // gets the characters of the new text.
        FTypedCaption = value;
        SetAndDraw(FInput.Caption, ToAnsi(value));
    }
    if (alive)
        ChangedCode();
}

void TCBarImage::SetStartChar(QChar value)
{
    // Drawing may correct the field, so the letter as it was set is kept in FRequested too.
    FRequested.StartChar = Bars::StartStopLetter(value.toLatin1(), FInput.LowerCaseLetters);
    SetAndDraw(FInput.StartChar, FRequested.StartChar, FBarType == btNW7 || FBarType == btCODE128);
}

void TCBarImage::SetStopChar(QChar value)
{
    const char letter = Bars::StartStopLetter(value.toLatin1(), FInput.LowerCaseLetters);
    SetAndDraw(FInput.StopChar, letter, FBarType == btNW7);
}

void TCBarImage::SetSymbolCharCase(TSymbolCharCase value)
{
    if (Loading())
        UndoCorrections();
    FInput.LowerCaseLetters = value == scLowerCase;
    const QPointer alive(this);
    // Passing both letters through their setters again converts them to the new case, which must
    // therefore be stored first.
    SetStartChar(StartChar());
    if (alive)
        SetStopChar(StopChar());
    if (alive)
        PaintBarcode();
}

QString TCBarImage::Symbol() const
{
    return FromAnsi(FPattern.Symbol, FTypedCaption);
}

QString TCBarImage::CDC() const
{
    // While drawing is disabled, the caption may have moved on.
    const bool showsCaption =
        !FInput.Caption.empty() && FPattern.Symbol.find(FInput.Caption) != std::string::npos;
    // The symbol 4901234567894 contains the caption 490123456789, so the check text belongs to it.
    // An empty caption would be found in any symbol, hence its separate test.
    return showsCaption || FBarType == btCUSTOMER ? FromAnsi(FPattern.CheckText) : QString();
}

void TCBarImage::SetAngle(int value)
{
    if (value == 0 || value == 90 || value == 180 || value == 270)
        SetAndDraw(FAngle, value);
}

void TCBarImage::SetAutoFit(bool value)
{
    // AutoFit and Transparent are never both true, and a metafile type needs AutoFit.
    // SetTransparent and SetPictureType keep the same rule; the dependent fields change before the
    // drawing that uses them.
    if (value)
        FTransparent = false;
    else
        FPictureType = ptBMP;
    SetAndDraw(FAutoFit, value);
}

void TCBarImage::SetBarHeight(int value)
{
    FRequested.BarHeight = value;
    SetAndDraw(FMeasures.BarHeight, value, FBarType != btCUSTOMER);
}

void TCBarImage::SetFrame(int value)
{
    FRequested.Frame = qBound(0, value, 100);
    SetAndDraw(FMeasures.Frame, FRequested.Frame);
}

void TCBarImage::SetGuideTop(const QString& value)
{
    SetAndDraw(FGuideTop, LimitedToAnsi(value));
}

void TCBarImage::SetGuideTopAlignment(TAlignment value)
{
    // Without a guide text the alignment has nothing to move, so it is stored without drawing.
    SetAndDraw(FMeasures.GuideTopAlignment, value, !FGuideTop.isEmpty());
}

void TCBarImage::SetGuideBottom(const QString& value)
{
    SetAndDraw(FGuideBottom, LimitedToAnsi(value));
}

void TCBarImage::SetGuideBottomAlignment(TAlignment value)
{
    SetAndDraw(FMeasures.GuideBottomAlignment, value, !FGuideBottom.isEmpty());
}

void TCBarImage::SetSymbolFont(const QFont& value)
{
    if (value == FSymbolFont)
        return;
    const QPointer alive(this);
    SetAndDraw(FSymbolFont, value);
    if (alive && FSymbolDisp)
        PaintBarcode();
}

void TCBarImage::SetTransparent(bool value)
{
    if (value) {
        FAutoFit = false;
        FPictureType = ptBMP;
    }
    SetAndDraw(FTransparent, value);
}

void TCBarImage::SetPictureType(TPictureType value)
{
    SetAndDraw(FPictureType, FAutoFit ? value : ptBMP, FAutoFit);
}

void TCBarImage::SetBarEnabled(bool value)
{
    // The condition is evaluated before the field is written, so it sees the old state: only a
    // change from false to true draws.
    SetAndDraw(FBarEnabled, value, value && !FBarEnabled);
}

void TCBarImage::SetClearOption(bool value)
{
    if (StoreIfChanged(FClearOption, value) && value && !FBarDisped)
        Clear();
}

void TCBarImage::RewriteUPC(std::string (*convert)(std::string_view))
{
    // An empty result, whether from convert or because no UPC symbol is drawn, leaves caption and
    // picture alone and only resets FBarDisped.
    const std::string rewritten = FBarType == btUPC && FBarDisped ? convert(FInput.Caption) : std::string();
    if (rewritten.empty())
        FBarDisped = false;
    else
        SetAndDraw(FInput.Caption, rewritten);
}

} // namespace Kivaro

#include "moc_TCBarImage.cpp"
