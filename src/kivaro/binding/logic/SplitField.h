#pragma once

#include <QStringList>

/// \file
/// A field whose text is spread over several controls, such as the three boxes of a telephone number.
namespace Kivaro::Binding {

/// One piece for each entry of `widths`: cut at `separator`, or without one into that many characters each.
/// Missing pieces are empty, and surplus ones are dropped.
QStringList SplitPieces(const QString& text, const QString& separator, const QList<int>& widths);

/// The pieces that are not empty, with `separator` between them.
QString JoinPieces(QStringList pieces, const QString& separator);

} // namespace Kivaro::Binding
