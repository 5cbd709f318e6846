#pragma once

#include <kivaro/grid/logic/ColumnFormat.h>

/// \file
/// Which characters a column lets the user type.
namespace Kivaro::SDBGrid {

/// The editor as a character finds it.
struct EditorState {
    QString Text;
    int SelStart = 0;
    int SelLength = 0;
};

enum class KeyVerdict {
    Keep,
    /// Dropped without a sound.
    Drop,
    /// Dropped with a beep.
    Reject,
    /// Up to `AdmitsCharacter` and, for a minus, to the caret.
    Check
};

/// Whether the text has reached `MaxLength`, counted in UTF-16 units.
bool IsFull(const ColumnFormat& format, const EditorState& editor);

/// What fits of a text that the user has edited, counted in half-width units. A formatted text may well be
/// longer than the user could type, so deleting from it cuts nothing.
QString CutToMaxLength(const ColumnFormat& format, const QString& before, const QString& edited);

/// Judges a character by the column's type. In a date or a time, each of the number pad's signs turns
/// into the separator.
KeyVerdict FilterKey(const ColumnFormat& format, const EditorState& editor, char32_t& key);

/// Whether `CharTypes` allows the character and, in a typed column, `text` does not have it yet.
bool AdmitsCharacter(const ColumnFormat& format, const QString& text, char32_t key);

} // namespace Kivaro::SDBGrid
