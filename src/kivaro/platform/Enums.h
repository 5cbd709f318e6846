#pragma once

#include <kivaro/Export.h>

#include <QObject>

/// \file
/// The thin layer over Qt that the components stand on.
///
/// The meta-object of a namespace has to come from one header, so every enumeration of the layer that
/// a stored form can name is declared here. They are plain enumerations because uic's output needs that.
namespace Kivaro::Platform {
Q_NAMESPACE_EXPORT(KIVARO_EXPORT)

/// Horizontal placement of a text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

/// Vertical placement of a text.
enum TTextLayout { tlTop, tlCenter, tlBottom };
Q_ENUM_NS(TTextLayout)

/// Whether a control has a line around it.
enum TBorderStyle { bsNone, bsSingle };
Q_ENUM_NS(TBorderStyle)

/// The look of a panel's bevel.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

/// The way a gradient runs: from left to right, or from top to bottom.
enum TGradientDirection { gdHorizontal, gdVertical };
Q_ENUM_NS(TGradientDirection)

/// The case an edit turns its letters into.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
Q_ENUM_NS(TEditCharCase)

/// What a field asks of the input method: never to compose, to start closed or open, or to start in a
/// certain script. An "S" marks the half-width form of a script.
enum TImeMode { imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata };
Q_ENUM_NS(TImeMode)

/// Whether a combo box has an edit field (the first two) and who draws its items (the last two).
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
Q_ENUM_NS(TComboBoxStyle)

} // namespace Kivaro::Platform
