/*
 * Reads and changes widget colours through palettes, whose resolve mask records the roles a widget
 * has set for itself; the rest are inherited. Setting a colour marks its role as the widget's own,
 * ParentColorOf tests that mark, and SetParentColorOf removes it.
 */
#include <kivaro/platform/controls/WidgetColors.h>

#include <kivaro/platform/canvas/Colors.h>

#include <QWidget>

namespace Kivaro::Platform {

const QPalette& WindowPalette()
{
    static const QPalette palette = [] {
        QPalette colors;
        colors.setColor(QPalette::Base, clWindow);
        // The disabled group is left unset, so disabled text keeps the inherited colour.
        colors.setColor(QPalette::Active, QPalette::Text, clWindowText);
        colors.setColor(QPalette::Inactive, QPalette::Text, clWindowText);
        return colors;
    }();
    return palette;
}

void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    // An equal colour may be merely inherited. It must still be set then, or it would change with
    // the parent's.
    if (palette.color(role) == color && palette.isBrushSet(palette.currentColorGroup(), role))
        return;
    palette.setColor(role, color);
    widget.setPalette(palette);
}

QColor ColorOf(const QWidget* widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Window);
}

void SetColorOf(QWidget* widget, const QColor& color)
{
    SetPaletteColor(*widget, QPalette::Window, color);
}

bool ParentColorOf(const QWidget* widget)
{
    return !widget->palette().isBrushSet(QPalette::Active, QPalette::Window);
}

void SetParentColorOf(QWidget* widget, bool follow)
{
    if (!follow) {
        // The colour shown now becomes the widget's own, and later changes of the parent no longer
        // reach it.
        SetColorOf(widget, ColorOf(widget));
        return;
    }
    // The only way to learn which bits of the mask stand for a role is to set that role.
    QPalette background;
    background.setColor(QPalette::Window, Qt::transparent);
    QPalette palette = widget->palette();
    // With the background's bits cleared, setPalette takes that role from the parent again and
    // keeps the widget's other roles.
    palette.setResolveMask(palette.resolveMask() & ~background.resolveMask());
    widget->setPalette(palette);
}

QColor FontColorOf(const QWidget* widget)
{
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

void SetFontColorOf(QWidget* widget, const QColor& color)
{
    // Disabled children keep their grey.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, color);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace Kivaro::Platform
