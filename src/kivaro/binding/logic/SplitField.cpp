#include <kivaro/binding/logic/SplitField.h>

#include <kivaro/shared/Text.h>

namespace Kivaro::Binding {

QStringList SplitPieces(const QString& text, const QString& separator, const QList<int>& widths)
{
    QStringList pieces;
    if (!separator.isEmpty()) {
        pieces = SplitText(text, separator);
        pieces.resize(widths.size());
        return pieces;
    }
    QStringView rest = text;
    for (const int width : widths) {
        pieces.append(width > 0 ? CharCopy(rest, 1, width) : QString());
        rest = rest.sliced(pieces.last().size());
    }
    return pieces;
}

QString JoinPieces(QStringList pieces, const QString& separator)
{
    pieces.removeAll(QString());
    return pieces.join(separator);
}

} // namespace Kivaro::Binding
