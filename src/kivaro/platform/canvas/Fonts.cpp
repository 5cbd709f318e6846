#include <kivaro/platform/canvas/Fonts.h>

#include <QFontDatabase>

namespace Kivaro::Platform {

QFont InGothicFace(QFont font)
{
    static const QString face = QStringLiteral("ＭＳ ゴシック");
    // Left to itself, the font system answers a missing Japanese face with a proportional Latin one.
    static const bool installed = QFontDatabase::hasFamily(face);
    font.setFamily(installed ? face : QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace Kivaro::Platform
