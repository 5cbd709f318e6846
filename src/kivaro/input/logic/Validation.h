#pragma once

#include <kivaro/input/logic/ValueType.h>

namespace Kivaro::SEdit {

/// What validation makes of a text. With an error the text is the one that came in.
struct Formatted {
    QString Text;
    TErrorType Error = erNone;
    /// Whether a right-aligned edit then puts its caret at the end.
    bool MovesCaret = true;
};

/// Checks `text` against `type` and gives its canonical form. `committed` and `modified` are the edit's
/// cancel buffer and whether the user has typed; they decide how a zero is shown with `ZeroDisp`.
Formatted FormatValue(const ValueType& type, const QString& text, const QString& committed, bool modified);

/// The canonical form of a date of `type`, or the empty text when it is none.
QString CheckDate(const ValueType& type, const QString& text);
/// The canonical form of a time of `type`, or the empty text when it is none.
QString CheckTime(const ValueType& type, const QString& text);

/// Whether two texts stand for the same value.
bool Compare(const ValueType& type, const QString& text, const QString& committed);

} // namespace Kivaro::SEdit
