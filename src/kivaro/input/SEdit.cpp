/*
 * Recolours the edits and combo boxes of a whole form, and registers both controls for the
 * designer's palette.
 */
#include <kivaro/input/SEdit.h>

#include <kivaro/platform/forms/Palette.h>

namespace Kivaro {

using namespace Platform;

void UpdateColor(QWidget* form)
{
    // Each field picks its own colour from its state; components that fail both casts are left
    // alone.
    for (QWidget* component : ComponentsOf(form)) {
        if (auto* combo = qobject_cast<TSComboBox*>(component))
            combo->UpdateColor();
        else if (auto* edit = qobject_cast<TSEdit*>(component))
            edit->UpdateColor();
    }
}

void SEdit::Register()
{
    RegisterComponents(
        QStringLiteral("Kivaro"), QStringLiteral("kivaro/input/SEdit.h"),
        {PaletteEntry::Of<TSEdit>(QStringLiteral("An edit for a typed value, linked into a focus chain")),
         PaletteEntry::Of<TSComboBox>(QStringLiteral("A combo box that is linked into a focus chain"))});
}

} // namespace Kivaro
