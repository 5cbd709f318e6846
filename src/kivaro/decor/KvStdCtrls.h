#pragma once

#include <kivaro/decor/TKvAVLabel.h>
#include <kivaro/decor/TKvPLabel.h>
#include <kivaro/decor/TKvShape.h>
#include <kivaro/decor/TKvVLabel.h>
#include <kivaro/decor/TTextureLabel.h>
#include <kivaro/decor/TTexturePanel.h>

/// \file
/// The labels, the textured panel and the shape.
namespace Kivaro::KvStdCtrls {

/// Puts the six components on the palette.
KIVARO_EXPORT void Register();

} // namespace Kivaro::KvStdCtrls
