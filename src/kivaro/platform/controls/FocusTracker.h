#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Kivaro::Platform {

/// Internal. Remembers which controls of each form have been entered, and runs `DoExit` and `DoEnter`
/// when the form's focus has moved on.
///
/// It acts only after Qt has finished a focus change. Moving the focus from inside a focus event would
/// leave the other widget with a focus-out that had no focus-in. Where it can, it even waits until
/// `QWidget::setFocus` has returned, which would not survive a handler deleting its widget.
class FocusTracker : public QObject
{
public:
    static FocusTracker& Instance();

    /// Runs `move`, which may change the focus of `window`, and then catches up with it.
    void FollowAfter(QWidget* window, const std::function<void()>& move);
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

    void FocusChanged(QWidget* old, QWidget* now);
    bool FollowClick(const QWidget& receiver);
    void Follow(QWidget* window, bool byMouse = false);
    std::shared_ptr<Form> FormOf(QWidget* window);
    bool Leave(Form& form, const QPointer<QWidget>& destination);
    static bool Enter(Form& form);

    QList<std::shared_ptr<Form>> FForms;
    /// The window for which `FollowAfter` is running.
    const QWidget* FMovingIn = nullptr;
    bool FArrivedByMouse = false;
};

} // namespace Kivaro::Platform
