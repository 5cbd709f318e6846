#pragma once

#include <kivaro/Export.h>

#include <QByteArray>
#include <QString>

/// \file
/// File names as they appear in drive paths.
///
/// On disk a name is any run of bytes. In a drive path, a backslash of the name is written as its
/// look-alike U+29F5, and a byte that is not UTF-8 as U+F000 plus its value. No two names share a text.
namespace Kivaro::Platform {

KIVARO_EXPORT QString DecodeFileName(QByteArrayView stored);
KIVARO_EXPORT QByteArray EncodeFileName(QStringView name);

/// Whether `name` fits a pattern in which `*` stands for any text and `?` for one character. A closing
/// `.*` also fits a name without an extension, so `*.*` fits every name.
KIVARO_EXPORT bool MatchesPattern(const QString& name, const QString& pattern,
                                  Qt::CaseSensitivity sensitivity);

/// Sorts ignoring case, and names that differ only in case by their code points.
KIVARO_EXPORT void SortFileNames(QStringList& names);

} // namespace Kivaro::Platform
