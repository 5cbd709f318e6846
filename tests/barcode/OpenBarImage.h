/*
 * Makes protected members of the control public through using declarations, so that tests can call
 * them without changing its behaviour.
 */
#pragma once

#include <kivaro/barcode/TCBarImage.h>

/// A descendant that offers the protected features.
class OpenBarImage : public Kivaro::TCBarImage
{
public:
    using TCBarImage::BarDisped;
    using TCBarImage::PasteFromClipboard;
    using TCBarImage::PictureType;
    using TCBarImage::RepaintUPCA2E;
    using TCBarImage::RepaintUPCE2A;
    using TCBarImage::SetBarDebug;
    using TCBarImage::SetBarEnabled;
    using TCBarImage::SetClearOption;
    using TCBarImage::SetClipWatch;
    using TCBarImage::SetOnClipChange;
    using TCBarImage::SetPictureType;
    using TCBarImage::SetTransparent;
    using TCBarImage::Transparent;

    // Returned by value, so a kept image stays the same when the control draws again.
    QImage Bitmap() const { return Picture().Bitmap(); }
};
