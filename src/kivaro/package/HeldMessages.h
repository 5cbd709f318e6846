#pragma once

#include <kivaro/platform/Services.h>

#include <QStringList>

#include <utility>

namespace Kivaro::Package {

/// While it lives, what setters have to say is collected and no message box opens.
class HeldMessages
{
    Q_DISABLE_COPY_MOVE(HeldMessages)

public:
    HeldMessages() : FReplaced(std::move(Platform::Services().ShowMessage))
    {
        Platform::Services().ShowMessage = [this](const QString& text) { FTexts.append(text); };
    }
    ~HeldMessages() { Platform::Services().ShowMessage = std::move(FReplaced); }

    /// Shows the messages once the edit that caused them is over. A message box would take the focus from
    /// the field being edited, and the view would delete that field in the middle of its own signal.
    void ShowLater(QObject* context) const
    {
        for (const QString& text : FTexts)
            QMetaObject::invokeMethod(
                context, [text] { Platform::ShowMessage(text); }, Qt::QueuedConnection);
    }

private:
    std::function<void(const QString&)> FReplaced;
    QStringList FTexts;
};

} // namespace Kivaro::Package
