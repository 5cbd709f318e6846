#pragma once

#include <kivaro/platform/controls/TCustomComboBox.h>

namespace Kivaro {

/// The base of TSComboBox: a combo box with a length limit and a width in characters.
class KIVARO_EXPORT TCstomComboBox : public Platform::TCustomComboBox
{
    Q_OBJECT
    Q_PROPERTY(int DisplayWidth READ DisplayWidth WRITE SetDisplayWidth)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    explicit TCstomComboBox(QWidget* parent = nullptr) : TCustomComboBox(parent) {}

    /// How many characters the user may type; 0 for no limit. Items may be longer.
    int MaxLength() const { return FMaxLength; }
    virtual void SetMaxLength(int value);

    /// The width in half-width characters; 0 leaves the width alone.
    int DisplayWidth() const { return FDisplayWidth; }
    virtual void SetDisplayWidth(int value);

private:
    int FDisplayWidth = 0;
    int FMaxLength = 0;
};

} // namespace Kivaro
