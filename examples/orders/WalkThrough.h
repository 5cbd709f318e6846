#pragma once

class QString;

/// Plays a clerk's work on a fresh database with real key events, prints what happens and writes pictures
/// of the window into `directory`. Returns whether each step went as it should.
bool WalkThrough(const QString& directory);
