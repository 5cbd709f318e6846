#pragma once

#include <kivaro/platform/Enums.h>

#include <QValidator>

class QLineEdit;

namespace Kivaro::Platform {

/// Internal. Gives a line edit a character case, and a length limit that holds for the user only.
/// `QLineEdit::maxLength` would also cut what the program writes, turning "1,234" into "1,23".
class InputLimiter : public QValidator
{
public:
    /// Applies the two settings to `edit`. A `maxLength` of 0 means no limit.
    static void Apply(QLineEdit& edit, int maxLength, TEditCharCase charCase);

    State validate(QString& text, int& caret) const override;

private:
    explicit InputLimiter(QLineEdit& edit);

    QLineEdit& FEdit;
    QString FTextBefore;
    int FMaxLength = 0;
    TEditCharCase FCharCase = ecNormal;
};

} // namespace Kivaro::Platform
