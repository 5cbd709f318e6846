#pragma once

#include <kivaro/platform/controls/TCustomLabel.h>
#include <kivaro/shared/Tags.h>

namespace Kivaro {

/// A label whose one line of text is turned by a multiple of 90 degrees.
///
/// ```cpp
/// auto* label = new TKvVLabel(form);
/// label->SetCaption("明細");
/// label->SetAngle(TKvVLabel::va90);
/// ```
///
/// `Alignment` and `Layout` turn with the text: `taLeftJustify` is the side where it starts, `tlTop` the
/// side that the tops of its letters face. Of the font only face and size count, so the text is never
/// bold, italic, underlined or struck out. A disabled label shows no text.
class KIVARO_EXPORT TKvVLabel : public Platform::TCustomLabel, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(Kivaro::TKvVLabel::TVLabelAngle Angle READ Angle WRITE SetAngle)
    KIVARO_TAG_PROPERTIES(int)

public:
    /// Counter-clockwise: `va90` reads upwards, `va270` downwards.
    enum TVLabelAngle { va0, va90, va180, va270 };
    Q_ENUM(TVLabelAngle)

    explicit TKvVLabel(QWidget* parent = nullptr);

    TVLabelAngle Angle() const { return FAngle; }
    void SetAngle(TVLabelAngle value) { SetAndRelayout(FAngle, value); }

protected:
    QSize RoomNeeded(int width) const override;
    void DrawCaption(QPainter& painter) override;

private:
    QFont PlainFont() const;
    QSize LineSize() const;

    TVLabelAngle FAngle = va0;
};

} // namespace Kivaro
