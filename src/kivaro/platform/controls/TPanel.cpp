#include <kivaro/platform/controls/TPanel.h>

namespace Kivaro::Platform {

void TPanel::SetPaddingLeft(int value)
{
    SetPadding({value, PaddingTop(), PaddingRight(), PaddingBottom()});
}

void TPanel::SetPaddingTop(int value)
{
    SetPadding({PaddingLeft(), value, PaddingRight(), PaddingBottom()});
}

void TPanel::SetPaddingRight(int value)
{
    SetPadding({PaddingLeft(), PaddingTop(), value, PaddingBottom()});
}

void TPanel::SetPaddingBottom(int value)
{
    SetPadding({PaddingLeft(), PaddingTop(), PaddingRight(), value});
}

} // namespace Kivaro::Platform

#include "moc_TPanel.cpp"
