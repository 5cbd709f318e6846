#pragma once

#include <kivaro/binding/TDBFrontEndItem.h>
#include <kivaro/binding/logic/Literals.h>

#include <memory>

namespace Kivaro::Binding {

/// Moves a value into and out of one class of control. The two directions stand side by side because they
/// have to be each other's inverse. An adapter lives for one operation.
class ControlAdapter
{
    Q_DISABLE_COPY_MOVE(ControlAdapter)

public:
    ControlAdapter() = default;
    virtual ~ControlAdapter() = default;

    /// Gives the control the value, or else empties it: nothing of the previous record may stay.
    virtual void Show(const FieldValue& value) = 0;
    /// The control's value. Throws `PFault` when it must not be written.
    virtual QString Literal(const Literals& literals) = 0;
    /// A text that changes when the user changes the control's value, and only then. Nothing for a control
    /// that `Show` does not fill.
    virtual std::optional<QString> State() const = 0;

    /// Which of the control's records this is, in a control that holds several.
    virtual int Row() const { return 0; }
    virtual bool IsSplit() const { return false; }
};

/// A control that holds a text, and so can hold a piece of a split field.
class TextAdapter : public ControlAdapter
{
public:
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;

    void Show(const FieldValue& value) override { SetText(value.Text); }
    QString Literal(const Literals& literals) override { return literals.OfText(Text()); }
    std::optional<QString> State() const override { return Text(); }
};

/// The adapter for an item, where `group` holds the controls that name its field. Null for a control of a
/// class that cannot be bound.
std::unique_ptr<ControlAdapter> CreateAdapter(const TDBFrontEndItem& item, const QList<QWidget*>& group,
                                              int row);

// Each of these gives null for a control that is not of its family.
std::unique_ptr<TextAdapter> CreateTextAdapter(QWidget* control, const TDBFrontEndItem& item);
std::unique_ptr<ControlAdapter> CreateGridAdapter(QWidget* control, const TDBFrontEndItem& item, int row);
std::unique_ptr<ControlAdapter> CreateListAdapter(QWidget* control, const TDBFrontEndItem& item);
std::unique_ptr<ControlAdapter> CreateButtonAdapter(QWidget* control, const TDBFrontEndItem& item,
                                                    QWidget* namesake);

std::unique_ptr<ControlAdapter> CreateSplitAdapter(const QList<QWidget*>& controls,
                                                   const TDBFrontEndItem& item);

/// Throws the `PFault` for a text that the control itself holds to be invalid.
[[noreturn]] void RefuseInvalidText(const TDBFrontEndItem& item, const QString& text);

/// The `State` of a control that shows a number now with its separators and decimals, and now without.
QString NumberState(const QString& text);

} // namespace Kivaro::Binding
