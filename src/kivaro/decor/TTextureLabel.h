#pragma once

#include <kivaro/platform/controls/TCustomLabel.h>
#include <kivaro/platform/forms/Reference.h>
#include <kivaro/shared/Tags.h>

#include <QPixmap>

namespace Kivaro {

/// Everything that `TTextureLabel` does, as a base for labels that publish other properties.
class KIVARO_EXPORT TCustomTextureLabel : public Platform::TCustomLabel, public Tags<int>
{
    Q_OBJECT

public:
    /// The picture that is tiled over the face. Without one the face has `Color`.
    QPixmap Texture() const { return FTexture; }
    void SetTexture(const QPixmap& value);

    /// The control that gets the focus on Alt and the letter after the caption's "&".
    QWidget* FocusControl() const { return FFocusControl.Get(this); }
    void SetFocusControl(QWidget* value);
    QString FocusControlName() const { return FFocusControl.Name(); }
    void SetFocusControlName(const QString& name);

    using TCustomLabel::AutoSize;
    using TCustomLabel::SetAutoSize;
    using TCustomLabel::SetShowAccelChar;
    using TCustomLabel::SetWordWrap;
    using TCustomLabel::ShowAccelChar;
    using TCustomLabel::WordWrap;

protected:
    explicit TCustomTextureLabel(QWidget* parent) : TCustomLabel(parent) {}

    void FillFace(QPainter& painter) override;
    void AcceleratorChanged() override;
    bool AcceleratorPressed() override;

private:
    QPixmap FTexture;
    Platform::Reference<QWidget> FFocusControl;
};

/// A label that sizes itself to its caption, can be tiled with a picture, and passes the focus on when
/// its accelerator is pressed. `OnMouseEnter` and `OnMouseLeave` tell when the pointer is over it.
///
/// ```cpp
/// auto* label = new TTextureLabel(form);
/// label->SetCaption("得意先(&C)");
/// label->SetFocusControl(customerEdit);
/// label->SetTexture(QPixmap(":/paper.png"));
/// ```
class KIVARO_EXPORT TTextureLabel : public TCustomTextureLabel
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString FocusControl READ FocusControlName WRITE SetFocusControlName)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(QPixmap Texture READ Texture WRITE SetTexture)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    KIVARO_TAG_PROPERTIES(int)

public:
    explicit TTextureLabel(QWidget* parent = nullptr) : TCustomTextureLabel(parent) {}
};

} // namespace Kivaro
