#pragma once

#include <kivaro/input/TCEdit.h>

namespace Kivaro {

/// The typed edit of the palette: TCEdit, with the plain edit's settings stored after its own.
class KIVARO_EXPORT TSEdit : public TCEdit
{
    Q_OBJECT
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(Kivaro::Platform::TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(QColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Ctl3D READ Ctl3D WRITE SetCtl3D)
    Q_PROPERTY(bool HideSelection READ HideSelection WRITE SetHideSelection)
    Q_PROPERTY(Kivaro::Platform::TImeMode ImeMode READ ImeMode WRITE SetImeMode)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)

public:
    explicit TSEdit(QWidget* parent = nullptr) : TCEdit(parent) {}
};

} // namespace Kivaro
