#pragma once

#include <kivaro/platform/forms/Palette.h>

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace Kivaro::Package {

class Plugin;

/// One registered component, as Qt Designer and QUiLoader ask about it.
class PaletteItem : public QObject, public QDesignerCustomWidgetInterface
{
public:
    PaletteItem(Platform::PaletteEntry entry, Plugin& plugin);

    QString name() const override { return QString::fromLatin1(FEntry.Class->className()); }
    QString group() const override { return FEntry.Page; }
    QString toolTip() const override { return FEntry.ToolTip; }
    QString whatsThis() const override { return FEntry.ToolTip; }
    QString includeFile() const override { return u'<' + FEntry.Header + u'>'; }
    QIcon icon() const override;
    bool isContainer() const override { return FEntry.IsContainer; }
    QWidget* createWidget(QWidget* parent) override;
    /// What a newly dropped component starts with, and how its strings are edited.
    QString domXml() const override;

    bool isInitialized() const override { return FInitialized; }
    void initialize(QDesignerFormEditorInterface* core) override;

private:
    Platform::PaletteEntry FEntry;
    Plugin& FPlugin;
    bool FInitialized = false;
};

} // namespace Kivaro::Package
