#include <kivaro/dirtree/logic/Line_GetCS.h>

namespace Kivaro {

int Line_GetCS(const QString& text, const QString& separator, QStringList& list)
{
    list = separator.isEmpty() ? QStringList{text} : text.split(separator);
    return static_cast<int>(list.size());
}

} // namespace Kivaro
