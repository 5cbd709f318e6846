#pragma once

#include <QAction>
#include <QPointer>

namespace Kivaro {

class TSBtn;

/// Keeps a button in step with its action. Only what changes in the action is copied, so a button can
/// have a caption of its own and still follow the action's enabled state.
class TActionLink
{
    Q_DISABLE_COPY_MOVE(TActionLink)

public:
    /// With `keepOwnValues`, the action fills in only what the button still has at its default.
    TActionLink(TSBtn& button, QAction& action, bool keepOwnValues);
    ~TActionLink();

private:
    struct Values {
        QString Caption;
        QString ToolTip;
        bool Enabled;
        bool Visible;
    };

    Values ButtonValues() const;
    Values ActionValues() const;
    void ActionChange();
    void CopyActionImage();

    TSBtn& FButton;
    QPointer<QAction> FAction;
    Values FCopied;
    QMetaObject::Connection FChanges;
};

} // namespace Kivaro
