#pragma once

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

namespace Kivaro::Package {

/// The entry point of the plugin: it registers every unit and offers what they put on the palette.
class Plugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    Plugin();

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return FItems; }

    /// Adds the property sheet and the collection editor to the designer, unless that has been done.
    void Extend(QDesignerFormEditorInterface* core);

private:
    QList<QDesignerCustomWidgetInterface*> FItems;
};

} // namespace Kivaro::Package
