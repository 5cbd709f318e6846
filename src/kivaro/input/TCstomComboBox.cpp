/*
 * Stores the length limit and display width, turning negatives into 0, and applies the limit at
 * once.
 */
#include <kivaro/input/TCstomComboBox.h>

#include <algorithm>

namespace Kivaro {

void TCstomComboBox::SetMaxLength(int value)
{
    FMaxLength = std::max(value, 0);
    LimitText(FMaxLength);
}

void TCstomComboBox::SetDisplayWidth(int value)
{
    FDisplayWidth = std::max(value, 0);
}

} // namespace Kivaro

#include "moc_TCstomComboBox.cpp"
