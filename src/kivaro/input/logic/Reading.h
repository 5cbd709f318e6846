#pragma once

#include <QString>

namespace Kivaro::SEdit {

/// Finds the reading of what an input method commits: ﾔﾏﾀﾞ for 山田.
///
/// Qt does not hand the reading over, so it is taken from the last pre-edit text that the user had not
/// converted yet.
class Reading
{
public:
    /// Notes a new pre-edit text. An empty one ends the composition.
    void Follow(const QString& preedit);
    /// The reading of `committed` in half-width katakana; empty when nothing was being composed.
    QString Of(const QString& committed) const;

private:
    QString FUnconverted;
};

} // namespace Kivaro::SEdit
