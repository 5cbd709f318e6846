#pragma once

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>

#include <memory>

/// A form that is open in Qt Designer's own editing code, which runs in this process with the plugin
/// loaded. The functions do what the user's gestures end in.
class Designer
{
public:
    /// Opens a stored form, or an empty one.
    explicit Designer(const QString& ui = {});
    ~Designer();

    static QDesignerFormEditorInterface& Core();
    /// The classes on a page of the palette.
    static QStringList Page(const QString& name);

    QWidget* Form() const { return FWindow->mainContainer(); }
    QUndoStack& History() const { return *FWindow->commandHistory(); }
    QString Save() const { return FWindow->contents(); }

    /// Puts a component from the palette, or one of Qt's own widgets, on the form. `properties` is XML for
    /// more starting values.
    QWidget* Drop(const QString& className, QWidget* container = nullptr, const QString& properties = {});
    void Set(QWidget* widget, const QString& property, const QVariant& value);
    /// Types into the property editor's field for a property, and then presses Return, leaves the field,
    /// takes the first name that the field offers, or stays in the field.
    enum Ending { PressReturn, LeaveField, TakeFirstOffer, StayInField };
    void Type(QWidget* widget, const QString& property, const QString& text, Ending ending);
    /// The value that the property editor shows for a property of the selected widget.
    static QString Shown(const QString& property);
    /// The names that the open field of the property editor offers to complete from.
    static QStringList Offered();
    void Reset(QWidget* widget, const QString& property);
    /// Returns the pasted copy.
    QWidget* Duplicate(QWidget* widget);
    void Delete(QWidget* widget);
    /// Opens the form's preview and closes it again. Returns whether it came up.
    bool Preview();
    /// Double-clicks the widget and returns the dialog that has opened, if any.
    QDialog* DoubleClick(QWidget* widget);

    /// Whether the property editor offers a property.
    static bool Offers(QWidget* widget, const QString& property);
    /// The properties that the saved form holds for a widget, leaving out those of its place.
    QStringList Stored(const QWidget* widget) const;

private:
    void Select(QWidget* widget);
    QWidget* Paste();

    QWidget FFrame;
    QDesignerFormWindowInterface* FWindow;
};

/// Puts a component of class T from the palette on the form.
template <class T>
T* Drop(Designer& designer, QWidget* container = nullptr)
{
    return qobject_cast<T*>(designer.Drop(T::staticMetaObject.className(), container));
}

/// What the form would lose if it were saved and loaded now.
QString Lost(const Designer& designer);

/// Loads a form as an application does, with QUiLoader.
std::unique_ptr<QWidget> LoadForm(const QString& ui, QWidget* parent = nullptr);
