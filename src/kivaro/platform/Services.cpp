/*
 * Routes messages, beeps and caught exceptions through one replaceable set of functions. It is
 * looked up at each call, so a replacement takes effect at once, also for the default exception
 * handler, which reports through ShowMessage. HandleCurrentException has to run inside a catch
 * block, because it rethrows to find the type.
 */
#include <kivaro/platform/Services.h>

#include <kivaro/platform/Exception.h>

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace Kivaro::Platform {

namespace {

void ShowMessageBox(const QString& text)
{
    // No parent: the box lives on the stack, and a parent could be deleted while it is open.
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowException(const std::exception& error)
{
    ShowMessage(QString::fromUtf8(error.what()));
}

} // namespace

TServices& Services()
{
    static TServices services{ShowMessageBox, QApplication::beep, ShowException};
    return services;
}

void ShowMessage(const QString& text)
{
    Services().ShowMessage(text);
}

void MessageBeep()
{
    Services().MessageBeep();
}

void HandleCurrentException()
{
    try {
        throw;
    } catch (const std::exception& error) {
        Services().HandleException(error);
    } catch (...) {
        Services().HandleException(Exception(QStringLiteral("Unknown exception")));
    }
}

void HandleCurrentExceptionLater()
{
    static bool pending = false;
    if (std::exchange(pending, true))
        return;
    // The captured pointer keeps the exception alive after the catch block has ended.
    const auto handle = [error = std::current_exception()] {
        Guarded([&] { std::rethrow_exception(error); });
        // Cleared only after the handler returns, so painting errors raised while its message box
        // is open do not queue more boxes.
        pending = false;
    };
    QMetaObject::invokeMethod(qApp, handle, Qt::QueuedConnection);
}

} // namespace Kivaro::Platform
