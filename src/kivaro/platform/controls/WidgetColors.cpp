#include <kivaro/platform/controls/WidgetColors.h>

#include <kivaro/platform/canvas/Colors.h>

#include <QWidget>

namespace Kivaro::Platform {

const QPalette& WindowPalette()
{
    static const QPalette palette = [] {
        QPalette colors;
        colors.setColor(QPalette::Base, clWindow);
        colors.setColor(QPalette::Active, QPalette::Text, clWindowText);
        colors.setColor(QPalette::Inactive, QPalette::Text, clWindowText);
        return colors;
    }();
    return palette;
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    if (palette.color(role) == color && palette.isBrushSet(palette.currentColorGroup(), role))
        return;
    palette.setColor(role, color);
    widget.setPalette(palette);
}

} // namespace Kivaro::Platform
