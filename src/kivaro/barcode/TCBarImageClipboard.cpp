#include <kivaro/barcode/TCBarImage.h>

#include <kivaro/platform/Services.h>
#include <kivaro/platform/conversions/CodePage.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>

#include <utility>

namespace Kivaro {

using namespace Platform;

void TCBarImage::CopyClipbord()
{
    const TMetafile* metafile = Picture().Metafile();
    if (metafile && FBarDisped && FPictureType == ptWMF)
        SaveToClipAsWMF(*metafile);
    else
        SaveToClipboard(Picture());
}

void TCBarImage::PasteFromClipboard()
{
    // The length counts in the caption's 8-bit form, where a full-width character takes two bytes.
    constexpr std::size_t maxBytes = 256;
    const QString text = QGuiApplication::clipboard()->text();
    const QString line = LeftInAnsi(text.left(text.indexOf("\r\n")), maxBytes);
    if (!line.isEmpty() && ToAnsi(line) != FInput.Caption)
        SetCaption(line);
}

void TCBarImage::SetClipWatch(bool value)
{
    FSkip = value && !FClipWatch;
    FClipWatch = value;
    UpdateClip();
}

void TCBarImage::SetOnClipChange(const std::function<void(QObject*)>& handler)
{
    disconnect(FClipHandler);
    if (handler)
        FClipHandler = connect(this, &TCBarImage::OnClipChange, this, handler);
    UpdateClip();
}

void TCBarImage::UpdateClip()
{
    if (!FClipWatch || !Assigned(&TCBarImage::OnClipChange)) {
        disconnect(std::exchange(FClipboardLink, {}));
    } else if (!FClipboardLink) {
        const auto notify = [this] { Guarded([this] { ClipChange(); }); };
        FClipboardLink = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, notify);
        notify();
    }
}

void TCBarImage::ClipChangeHandler()
{
    // What the clipboard held before the watch began is no change.
    if (std::exchange(FSkip, false))
        return;
    const auto restore = qScopeGuard([alive = QPointer(this), before = std::exchange(FWatch, true)] {
        if (alive)
            alive->FWatch = before;
    });
    PasteFromClipboard();
}

} // namespace Kivaro
