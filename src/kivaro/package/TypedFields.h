#pragma once

#include <QObject>
#include <QPointer>

class QDesignerFormEditorInterface;
class QLineEdit;
class QWidget;

namespace Kivaro::Package {

/// Watches the fields of the designer's property editor, which writes a property after every key stroke.
///
/// Our setters check a value as a whole: a minimum of 100 refuses the "5" of a "5000" being typed, and a
/// field name refuses the "V" of "VERSION". So a property sheet holds back what arrives while a key is being
/// typed into a field, and writes it once the field is finished: left, or ended with Return. A command chosen
/// meanwhile from a menu or by its shortcut, such as saving the form, finishes the field before it runs.
class TypedFields : public QObject
{
    Q_OBJECT

public:
    /// Watches the property editor of `core` from now on.
    TypedFields(QDesignerFormEditorInterface& core, QObject* parent);
    ~TypedFields() override;

    /// Whether a field of the property editor is taking a key stroke at this moment.
    bool IsTyping() const { return FKeyReceiver != nullptr; }

Q_SIGNALS:
    /// The user has come to a text field of the property editor.
    void Entered(QLineEdit* field);
    /// A field of the property editor has been left or ended, and the event that did it is over.
    void Finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InPropertyEditor(const QObject* object) const;
    /// The field of the property editor for which a key event is meant, or null.
    QWidget* FieldTakingKeys(QObject* receiver) const;
    void NoteStroke(QWidget* field);
    static bool IsReturn(const QEvent* event);
    /// Whether a mouse or key event chooses a command from a menu.
    static bool ChoosesCommand(QObject* receiver, const QEvent* event);
    /// Reports the end of a field once the event that ends it is over.
    void FinishLater();

    QDesignerFormEditorInterface& FCore;
    QPointer<QWidget> FKeyReceiver;
    quint64 FStroke = 0;
};

} // namespace Kivaro::Package
