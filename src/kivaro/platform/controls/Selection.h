#pragma once

#include <QLineEdit>

namespace Kivaro::Platform {

/// Where the selection of a line edit starts, or its caret when nothing is selected.
inline int SelectionStartOf(const QLineEdit& edit)
{
    return edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
}

} // namespace Kivaro::Platform
