#pragma once

#include <kivaro/Export.h>

#include <QString>

#include <exception>
#include <functional>

namespace Kivaro::Platform {

/// How the components get the user's attention. An application or a test may replace each service:
///
/// ```cpp
/// Platform::Services().ShowMessage = [this](const QString& text) { statusBar()->showMessage(text); };
/// ```
struct TServices {
    /// By default a modal message box.
    std::function<void(const QString& text)> ShowMessage;
    /// By default the system's beep.
    std::function<void()> MessageBeep;
    /// Gets each exception that would otherwise cross Qt's event loop. By default shows its message.
    std::function<void(const std::exception& error)> HandleException;
};

KIVARO_EXPORT TServices& Services();

KIVARO_EXPORT void ShowMessage(const QString& text);
KIVARO_EXPORT void MessageBeep();

/// Hands the exception being caught to `Services().HandleException`.
KIVARO_EXPORT void HandleCurrentException();

/// Runs work that Qt has called into, so that no exception travels back through Qt.
/// Returns false when the work threw.
template <class Work>
bool Guarded(Work&& work)
{
    try {
        work();
        return true;
    } catch (...) {
        HandleCurrentException();
        return false;
    }
}

/// Hands the exception being caught to `Services().HandleException` at the next turn of the event loop.
/// Others that follow before it has been dealt with are dropped.
KIVARO_EXPORT void HandleCurrentExceptionLater();

/// `Guarded` for painting, during which no message box may open.
template <class Work>
void GuardedPaint(Work&& work)
{
    try {
        work();
    } catch (...) {
        HandleCurrentExceptionLater();
    }
}

} // namespace Kivaro::Platform
