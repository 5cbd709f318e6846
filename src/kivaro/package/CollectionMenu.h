#pragma once

#include <QDesignerTaskMenuExtension>
#include <QExtensionFactory>

namespace Kivaro::Package {

/// Opens the CollectionEditor from a component's context menu and by a double click.
class CollectionMenu : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    CollectionMenu(const QObject& component, QObject* parent);

    QList<QAction*> taskActions() const override { return FActions; }
    QAction* preferredEditAction() const override { return FActions.first(); }

private:
    QList<QAction*> FActions;
};

/// Gives each component that has a collection a CollectionMenu.
class CollectionMenuFactory : public QExtensionFactory
{
public:
    using QExtensionFactory::QExtensionFactory;

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

} // namespace Kivaro::Package
