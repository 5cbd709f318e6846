#pragma once

#include <QColor>
#include <QImage>

/// \file
/// The looks of a disabled glyph. In both, `transparentColor` may be invalid, and the result's background
/// is clear if `image` has an alpha channel and `clBtnFace` if not.
namespace Kivaro {

/// The outline of `image` pressed into the button: a shadow, over a highlight one pixel down and right.
/// The outline is what is black, or in an image with an alpha channel whatever is not pale.
QImage Embossed(const QImage& image, const QColor& transparentColor);

/// An image that was drawn for the disabled state, with white and grey turned into the button's own
/// highlight and shadow.
QImage InButtonColors(const QImage& image, const QColor& transparentColor);

} // namespace Kivaro
