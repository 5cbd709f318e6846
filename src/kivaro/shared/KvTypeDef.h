#pragma once

#include <kivaro/Export.h>

#include <QFlags>
#include <QObject>

/// \file
/// The vocabulary that the edits, the grid and the button share.
///
/// The meta-object of a namespace has to come from one header, so every enumeration of this namespace
/// that a stored form can name is declared here. Each set has a member for "none", because a form cannot
/// store a set without any name in it.
namespace Kivaro {
Q_NAMESPACE_EXPORT(KIVARO_EXPORT)

/// The value type of an edit. `ntExtend` is a decimal number.
enum TNumericType {
    ntDontCare,
    ntInteger,
    ntZeroFillInteger,
    ntExtend,
    ntCurrency,
    ntDateym,
    ntDateymd,
    ntTimehm,
    ntTimehms
};
Q_ENUM_NS(TNumericType)

/// What the validation of an edit found.
enum TErrorType { erNone, erLength, erMaxValue, erMinValue, erDate, erTime, erNotValue, erNeeded };
Q_ENUM_NS(TErrorType)

/// The special characters that an edit admits: . - , ' and "
enum TCharType {
    ctNone = 0,
    ctPeriod = 1 << 0,
    ctMinus = 1 << 1,
    ctConmma = 1 << 2,
    ctQuoted = 1 << 3,
    ctDQuoted = 1 << 4
};
Q_DECLARE_FLAGS(TCharTypes, TCharType)
Q_FLAG_NS(TCharTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCharTypes)

/// The keys, and the mouse, that may move the focus out of an edit or combo box.
enum TExitKey {
    ekNone = 0,
    ekReturn = 1 << 0,
    ekRight = 1 << 1,
    ekLeft = 1 << 2,
    ekUp = 1 << 3,
    ekDown = 1 << 4,
    ekTab = 1 << 5,
    ekMouse = 1 << 6
};
Q_DECLARE_FLAGS(TExitKeys, TExitKey)
Q_FLAG_NS(TExitKeys)
Q_DECLARE_OPERATORS_FOR_FLAGS(TExitKeys)

/// The neighbour that a key sends the focus to.
enum TMoveKey { mkNone, mkRight, mkLeft, mkUp, mkDown };
Q_ENUM_NS(TMoveKey)

/// Where an edit or combo box places itself across its panel.
enum THorizontalAlign { haNone, haLeft, haCenter, haRight, haClient };
Q_ENUM_NS(THorizontalAlign)

/// Where an edit or combo box places itself down its panel.
enum TVerticalAlign { vaNone, vaTop, vaCenter, vaBottom, vaClient };
Q_ENUM_NS(TVerticalAlign)

/// The value type of a grid column: those of an edit, and the Japanese era date.
enum TSNumericType {
    ntgDontCare,
    ntgInteger,
    ntgZeroFillInteger,
    ntgExtend,
    ntgCurrency,
    ntgDateym,
    ntgDateymd,
    ntgTimehm,
    ntgTimehms,
    ntgWareki
};
Q_ENUM_NS(TSNumericType)

/// What the validation of a grid cell found.
enum TSErrorType { ergNone, ergLength, ergMaxValue, ergMinValue, ergDate, ergTime, ergNotValue, ergDataNeed };
Q_ENUM_NS(TSErrorType)

/// The special characters that a grid column admits: . - , ' and "
enum TSCharType {
    ctgNone = 0,
    ctgPeriod = 1 << 0,
    ctgMinus = 1 << 1,
    ctgConmma = 1 << 2,
    ctgQuoted = 1 << 3,
    ctgDQuoted = 1 << 4
};
Q_DECLARE_FLAGS(TSCharTypes, TSCharType)
Q_FLAG_NS(TSCharTypes)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSCharTypes)

/// The keys that leave a grid cell.
enum TSExitKey {
    ekgNone = 0,
    ekgReturn = 1 << 0,
    ekgRight = 1 << 1,
    ekgLeft = 1 << 2,
    ekgUp = 1 << 3,
    ekgDown = 1 << 4,
    ekgTab = 1 << 5
};
Q_DECLARE_FLAGS(TSExitKeys, TSExitKey)
Q_FLAG_NS(TSExitKeys)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSExitKeys)

/// What the grid still draws of a cell after `OnDrawCellEx`.
enum TSDrawAction { daAll, daNotFill, daNotText, daNotBoth, daTemp };
Q_ENUM_NS(TSDrawAction)

/// The gradient of a grid's headers or a button's face. `gtDual` has two mirrored halves.
enum TGradientType { gtNormal, gtDual };
Q_ENUM_NS(TGradientType)

/// The direction of a move of the grid's cursor.
enum crDirection {
    crFwd,
    crRev,
    crUp,
    crDown,
    crStatic,
    crGoodCol,
    crLeft,
    crRight,
    crTop,
    crBottom,
    crTopMost,
    crBottomMost
};
Q_ENUM_NS(crDirection)

} // namespace Kivaro
