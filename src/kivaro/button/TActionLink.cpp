#include <kivaro/button/TActionLink.h>

#include <kivaro/button/TSBtn.h>

#include <QStyle>

#include <utility>

namespace Kivaro {

using namespace Platform;

TActionLink::TActionLink(TSBtn& button, QAction& action, bool keepOwnValues)
    : FButton(button), FAction(&action), FCopied(ButtonValues())
{
    // A value that counts as copied already is left alone until the action's changes.
    if (keepOwnValues) {
        const Values offered = ActionValues();
        FCopied = {FCopied.Caption.isEmpty() ? QString() : offered.Caption,
                   FCopied.ToolTip.isEmpty() ? QString() : offered.ToolTip, true, true};
    }
    ActionChange();
    FChanges = QObject::connect(&action, &QAction::changed, &button, [this] { ActionChange(); });

    // Qt honours a shortcut only for an action that some widget lists. The designer would save that list.
    if (!button.Designing())
        button.addAction(&action);
}

TActionLink::~TActionLink()
{
    QObject::disconnect(FChanges);
    if (FAction)
        FButton.removeAction(FAction);
}

TActionLink::Values TActionLink::ButtonValues() const
{
    const bool hidden = FButton.isHidden() && FButton.testAttribute(Qt::WA_WState_ExplicitShowHide);
    return {FButton.Caption(), FButton.toolTip(), !FButton.testAttribute(Qt::WA_ForceDisabled), !hidden};
}

TActionLink::Values TActionLink::ActionValues() const
{
    return {FAction->text(), FAction->toolTip(), FAction->isEnabled(), FAction->isVisible()};
}

void TActionLink::ActionChange()
{
    const Values now = ActionValues();
    const Values before = std::exchange(FCopied, now);
    if (now.Caption != before.Caption)
        FButton.SetCaption(now.Caption);
    if (now.ToolTip != before.ToolTip)
        FButton.setToolTip(now.ToolTip);
    if (now.Enabled != before.Enabled)
        FButton.setEnabled(now.Enabled);
    if (now.Visible != before.Visible && !FButton.Designing())
        FButton.setVisible(now.Visible);
    if (FButton.Glyph().isNull() && !FAction->icon().isNull())
        CopyActionImage();
}

void TActionLink::CopyActionImage()
{
    const int side = FButton.style()->pixelMetric(QStyle::PM_SmallIconSize);
    QImage image = FAction->icon().pixmap(QSize(side, side), FButton.devicePixelRatio()).toImage();

    // The fuchsia goes only where the icon is wholly clear: blended into soft edges it would show as a
    // fringe.
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                image.setPixelColor(x, y, clFuchsia);
        }
    }
    FButton.SetGlyph(QPixmap::fromImage(image, Qt::NoOpaqueDetection), clFuchsia);
}

} // namespace Kivaro
