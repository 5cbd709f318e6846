#pragma once

#include <kivaro/platform/controls/TCustomPanel.h>

namespace Kivaro::Platform {

/// The plain panel. It groups controls, shows a bound field as its `Caption`, or frames one edit or combo
/// box, which places itself inside it:
///
///     auto* frame = new TPanel(form);
///     frame->SetBevelOuter(bvLowered);
///     frame->SetPadding({2, 2, 2, 2});
///     auto* edit = new TSEdit(frame);
class KIVARO_EXPORT TPanel : public TCustomPanel
{
    Q_OBJECT
    // A form cannot store a QMargins, so it stores the four sides.
    Q_PROPERTY(int PaddingLeft READ PaddingLeft WRITE SetPaddingLeft)
    Q_PROPERTY(int PaddingTop READ PaddingTop WRITE SetPaddingTop)
    Q_PROPERTY(int PaddingRight READ PaddingRight WRITE SetPaddingRight)
    Q_PROPERTY(int PaddingBottom READ PaddingBottom WRITE SetPaddingBottom)

public:
    explicit TPanel(QWidget* parent = nullptr) : TCustomPanel(parent) {}

    using TCustomPanel::Padding;
    using TCustomPanel::SetPadding;

    int PaddingLeft() const { return Padding().left(); }
    void SetPaddingLeft(int value);
    int PaddingTop() const { return Padding().top(); }
    void SetPaddingTop(int value);
    int PaddingRight() const { return Padding().right(); }
    void SetPaddingRight(int value);
    int PaddingBottom() const { return Padding().bottom(); }
    void SetPaddingBottom(int value);
};

} // namespace Kivaro::Platform
