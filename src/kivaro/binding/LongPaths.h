#pragma once

#include <kivaro/Export.h>

#include <QString>

/// \file
/// Drive paths spelt as they are stored on disk, and the temporary folder in that form.
///
/// ```cpp
/// #include <kivaro/platform/drives/DrivePaths.h>
/// LongFileName("c:\\HOME\\data\\ORDERS.CSV");  // c:\home\Data\orders.csv
/// Platform::ToLocalPath(LongTempPath);         // /tmp/
/// ```
///
/// The paths are full ones, beginning with a drive or a share. None of the routines throws for a missing
/// entry.
namespace Kivaro {

/// `GetLongTempPath()` as it was when the library was loaded.
KIVARO_EXPORT extern QString LongTempPath;

/// `S` ending in a backslash. An empty text stays empty.
KIVARO_EXPORT QString AddBackslash(const QString& S);

/// The stored name of the first entry that fits `Path`, whose last part may hold wildcards; empty when
/// there is none. `Attr` is a sum of `Platform::TFileAttribute`.
KIVARO_EXPORT QString FindFileName(const QString& Path, int Attr);

/// `Dir` with each folder spelt as it is stored. One that does not exist stays as written.
KIVARO_EXPORT QString LongDirName(const QString& Dir);

/// The same for a file. When the file does not exist the result ends with its folder's backslash.
KIVARO_EXPORT QString LongFileName(const QString& Path);

/// The folder for temporary files, ending in a backslash; empty when there is none.
KIVARO_EXPORT QString GetLongTempPath();

} // namespace Kivaro
