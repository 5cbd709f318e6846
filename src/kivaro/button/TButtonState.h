#pragma once

namespace Kivaro {

/// How a button shows, in the order of the images in a glyph strip. `bsDown` is held down with the
/// mouse, `bsExclusive` latched down in a group.
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

constexpr bool IsPushedIn(TButtonState state)
{
    return state == bsDown || state == bsExclusive;
}

} // namespace Kivaro
