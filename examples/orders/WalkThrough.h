#pragma once

#include <QString>

/// Plays a clerk's work with real key events, prints what happens and writes pictures of the window into
/// `directory`. Returns whether each step went as it should. The database is a fresh SQLite file, or the
/// `server` as `OrderDatabase` takes it, which must not hold order 42.
bool WalkThrough(const QString& directory, const QString& server = {});
