#include <kivaro/platform/controls/InputLimiter.h>

#include <QLineEdit>

#include <algorithm>

namespace Kivaro::Platform {

namespace {

/// How many of the units before the caret the last edit has put there.
qsizetype InsertedLength(const QString& before, const QString& after, qsizetype caret)
{
    const auto unchanged = std::ranges::mismatch(before, after).in1 - before.begin();
    return std::clamp<qsizetype>(std::max(caret - unchanged, after.size() - before.size()), 0, caret);
}

} // namespace

InputLimiter::InputLimiter(QLineEdit& edit) : QValidator(&edit), FEdit(edit), FTextBefore(edit.text())
{
    connect(&edit, &QLineEdit::textChanged, this, [this] { FTextBefore = FEdit.text(); });
}

void InputLimiter::Apply(QLineEdit& edit, int maxLength, TEditCharCase charCase)
{
    if (!edit.validator() && (maxLength > 0 || charCase != ecNormal))
        edit.setValidator(new InputLimiter(edit));

    // A validator of the application's own stays in place.
    auto* limiter = dynamic_cast<InputLimiter*>(const_cast<QValidator*>(edit.validator()));
    if (!limiter)
        return;
    limiter->FMaxLength = maxLength;
    if (std::exchange(limiter->FCharCase, charCase) != charCase && charCase != ecNormal)
        edit.setText(edit.text());
}

QValidator::State InputLimiter::validate(QString& text, int& caret) const
{
    if (FCharCase != ecNormal) {
        for (QChar& unit : text)
            unit = FCharCase == ecUpperCase ? unit.toUpper() : unit.toLower();
    }

    // `setText` resets the modified flag before it validates, which tells its text from the user's.
    if (FMaxLength <= 0 || text.size() <= FMaxLength || !FEdit.isModified())
        return Acceptable;
    const qsizetype excess = std::min(text.size() - FMaxLength, InsertedLength(FTextBefore, text, caret));
    if (excess == 0)
        return Acceptable;

    qsizetype from = caret - excess;
    if (from > 0 && text[from].isLowSurrogate())
        --from;
    text.remove(from, caret - from);
    caret = static_cast<int>(from);
    return text == FTextBefore ? Invalid : Acceptable;
}

} // namespace Kivaro::Platform
