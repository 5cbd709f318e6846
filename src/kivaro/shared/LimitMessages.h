#pragma once

#include <QString>

/// \file
/// What an edit or a grid column tells the user about a limit that it cannot take.
namespace Kivaro {

inline const QString MaxBelowMinMessage = QStringLiteral("最大値が最小値を下回っています");
inline const QString MinAboveMaxMessage = QStringLiteral("最小値が最大値を上回っています");
inline const QString NegativeZeroFillMessage = QStringLiteral("ZeroFillInteger にはマイナスは使えません");

} // namespace Kivaro
