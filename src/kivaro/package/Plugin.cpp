/*
 * Fills the palette registry and wraps each registered entry in a PaletteItem for the designer.
 * The constructor does this in full, so customWidgets has its list as soon as the plugin exists.
 * The designer's own extensions come later, when an initialised item hands its core to Extend.
 */
#include <kivaro/package/Plugin.h>

#include <kivaro/barcode/CBarCode.h>
#include <kivaro/binding/DBFrontEnd.h>
#include <kivaro/button/SBtn.h>
#include <kivaro/decor/KvStdCtrls.h>
#include <kivaro/dirtree/DirectoryView.h>
#include <kivaro/grid/SDBGrid.h>
#include <kivaro/input/SEdit.h>
#include <kivaro/package/CollectionMenu.h>
#include <kivaro/package/PaletteItem.h>
#include <kivaro/package/PropertySheet.h>
#include <kivaro/platform/controls/TCheckListBox.h>
#include <kivaro/platform/controls/TPanel.h>
#include <kivaro/platform/controls/TRadioGroup.h>

#include <QDesignerFormEditorInterface>
#include <QExtensionManager>

namespace Kivaro::Package {

using namespace Platform;

namespace {

void RegisterUnits()
{
    SEdit::Register();
    SDBGrid::Register();
    DBFrontEnd::Register();
    CBarCode::Register();
    KvStdCtrls::Register();
    SBtn::Register();
    DirectoryView::Register();
}

void RegisterPlainControls()
{
    const QString page = "Kivaro Controls";
    // The header path ends up in the item's includeFile, so it has to be one that the code
    // generated from a form can include.
    RegisterComponents(page, "kivaro/platform/controls/TPanel.h",
                       {PaletteEntry::Of<TPanel>("A bevelled panel that groups controls or frames an edit",
                                                 PaletteEntry::Container)});
    RegisterComponents(page, "kivaro/platform/controls/TRadioGroup.h",
                       {PaletteEntry::Of<TRadioGroup>("A group box with a radio button for each item")});
    RegisterComponents(page, "kivaro/platform/controls/TCheckListBox.h",
                       {PaletteEntry::Of<TCheckListBox>("A list in which every item has a check box")});
}

} // namespace

Plugin::Plugin()
{
    // Both registrations have to come before the loop, which sees only what is registered by then.
    RegisterUnits();
    RegisterPlainControls();
    for (const PaletteEntry& entry : RegisteredComponents())
        FItems.append(new PaletteItem(entry, *this));
}

void Plugin::Extend(QDesignerFormEditorInterface* core)
{
    QExtensionManager* manager = core->extensionManager();
    // The property sheet factory makes itself a child of the manager, so finding it there shows
    // that both factories have been added. Without this test, each further item would register
    // another pair.
    if (manager->findChild<PropertySheetFactory*>())
        return;
    manager->registerExtensions(new PropertySheetFactory(*core), Q_TYPEID(QDesignerPropertySheetExtension));
    manager->registerExtensions(new CollectionMenuFactory(manager), Q_TYPEID(QDesignerTaskMenuExtension));
}

} // namespace Kivaro::Package

#include "moc_Plugin.cpp"
