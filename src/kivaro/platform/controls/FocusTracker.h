#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Kivaro::Platform {

/// Internal. Remembers which controls of each form have been entered, and runs `DoExit` and `DoEnter`
/// when the form's focus has moved on.
///
/// It acts only after Qt has finished a focus change. Moving the focus from inside a focus event would
/// leave the other widget with a focus-out that had no focus-in.
class FocusTracker : public QObject
{
public:
    static FocusTracker& Instance();

    /// Catches up with the focus of `window`.
    void Follow(QWidget* window);
    /// Exits and enters `control`, which has the focus.
    void Reenter(QWidget* control);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Form {
        QPointer<QWidget> Window;
        QPointer<QWidget> Focus;
        /// Outermost first.
        QList<QPointer<QWidget>> Entered;
        /// Counts the focus changes, so that one can see that a handler has started another.
        unsigned Changes = 0;
    };

    FocusTracker();

    std::shared_ptr<Form> FormOf(QWidget* window);
    bool Leave(Form& form, const QPointer<QWidget>& destination, bool byMouse);
    bool Enter(Form& form, bool byMouse);
    void DropNextClick();

    QList<std::shared_ptr<Form>> FForms;
    bool FByMouse = false;
    bool FDropClick = false;
};

} // namespace Kivaro::Platform
