#pragma once

#include <kivaro/package/Snapshot.h>
#include <kivaro/package/TypedFields.h>
#include <kivaro/platform/forms/Palette.h>

#include <QDesignerPropertySheetExtension>
#include <QExtensionFactory>
#include <QMetaProperty>
#include <QSet>

#include <optional>

class QDesignerFormEditorInterface;

namespace Kivaro::Package {

/// The properties of a component as the designer sees, saves and undoes them.
///
/// The designer's own sheet assumes that a setter changes its property and nothing else. Ours keep several
/// properties consistent, so this sheet stands in front of it and accounts for what changes on the side:
/// that is saved, shown in the property editor, and taken back by undo.
///
/// A value that the user is typing is checked when it is complete (see TypedFields). Until then the sheet
/// holds it and shows it, and the component keeps what it had.
class PropertySheet : public QObject, public QDesignerPropertySheetExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerPropertySheetExtension)

public:
    PropertySheet(QWidget& component, Platform::PaletteEntry entry, QDesignerPropertySheetExtension& standard,
                  QDesignerFormEditorInterface& core, const TypedFields& typing, QObject* parent);

    bool isVisible(int index) const override;
    /// True for what the form stores.
    bool isChanged(int index) const override;
    void setChanged(int index, bool changed) override;
    void setProperty(int index, const QVariant& value) override;
    bool reset(int index) override;

    int count() const override { return FStandard.count(); }
    int indexOf(const QString& name) const override { return FStandard.indexOf(name); }
    QString propertyName(int index) const override { return FStandard.propertyName(index); }
    QString propertyGroup(int index) const override { return FStandard.propertyGroup(index); }
    void setPropertyGroup(int index, const QString& group) override
    {
        FStandard.setPropertyGroup(index, group);
    }
    bool hasReset(int index) const override { return FStandard.hasReset(index); }
    void setVisible(int index, bool visible) override { FStandard.setVisible(index, visible); }
    bool isAttribute(int index) const override { return FStandard.isAttribute(index); }
    void setAttribute(int index, bool attribute) override { FStandard.setAttribute(index, attribute); }
    QVariant property(int index) const override;
    bool isEnabled(int index) const override { return FStandard.isEnabled(index); }

private:
    /// An edit of a property, with the former values of all that it changed, and once it is undone the
    /// values that it had made.
    struct Edit {
        int Index;
        Snapshot Before;
        Snapshot After;
    };
    /// A value being typed, not yet written.
    struct Typed {
        int Index;
        QVariant Value;
    };
    /// What the form has to store, with the state for which that was worked out.
    struct Storage {
        QSet<int> Indices;
        Snapshot Values;
        qint64 InheritedPalette;
    };

    /// The sheet numbers the properties as the meta-object does, and its additions come after them.
    QMetaProperty MetaProperty(int index) const { return FEntry.Class->property(index); }
    qint64 InheritedPalette() const;
    bool IsOnForm() const;
    void WriteTyped();
    void Write(int index, const QVariant& value);
    void Change(int index, const std::function<void()>& write);
    void Record(int index, Snapshot before);
    void UpdatePropertyEditor();
    /// Offers the objects of the right kind in a field for a reference.
    void OfferReferences(QLineEdit* field);

    QWidget& FComponent;
    Platform::PaletteEntry FEntry;
    QDesignerPropertySheetExtension& FStandard;
    QDesignerFormEditorInterface& FCore;
    const TypedFields& FTyping;
    std::optional<Typed> FTyped;
    QList<Edit> FEdits;
    QList<Edit> FUndone;
    mutable std::optional<Storage> FStorage;
};

/// Gives each registered component a PropertySheet.
class PropertySheetFactory : public QExtensionFactory
{
    Q_OBJECT

public:
    explicit PropertySheetFactory(QDesignerFormEditorInterface& core);

protected:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;

private:
    QDesignerFormEditorInterface& FCore;
    TypedFields* FTyping;
    mutable bool FStandingAside = false;
};

} // namespace Kivaro::Package
