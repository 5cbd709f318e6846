/*
 * Reads a control's alignment off the Qt layout that holds it. Nothing is stored, so the answer
 * can change as items are added to a box.
 */
#include <kivaro/platform/controls/Align.h>

#include <QBoxLayout>
#include <QStackedLayout>
#include <QWidget>

namespace Kivaro::Platform {

namespace {

const QLayout* LayoutHolding(const QWidget* widget, const QLayout* layout)
{
    // A null layout ends the search here, as for items that are widgets or spacers.
    if (!layout || layout->indexOf(widget) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (const QLayout* found = LayoutHolding(widget, layout->itemAt(i)->layout()))
            return found;
    }
    return nullptr;
}

const QLayout* LayoutHolding(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent ? LayoutHolding(widget, parent->layout()) : nullptr;
}

} // namespace

TAlign AlignOf(const QWidget* widget)
{
    const QLayout* layout = LayoutHolding(widget);
    const auto* box = qobject_cast<const QBoxLayout*>(layout);
    if (!box)
        return qobject_cast<const QStackedLayout*>(layout) ? alClient : alNone;

    const QBoxLayout::Direction direction = box->direction();
    const bool reversed = direction == QBoxLayout::RightToLeft || direction == QBoxLayout::BottomToTop;
    // Reversed boxes have item 0 at the far end. Spacers and nested layouts count as items: with
    // two widgets and a stretch after them, neither widget is at the end.
    const bool atFarEnd = box->count() > 1 && box->indexOf(widget) == (reversed ? 0 : box->count() - 1);
    if (direction == QBoxLayout::TopToBottom || direction == QBoxLayout::BottomToTop)
        return atFarEnd ? alBottom : alTop;
    return atFarEnd ? alRight : alLeft;
}

bool IsLaidOut(const QWidget* widget)
{
    // True in a grid as well, where `AlignOf` gives `alNone`.
    return LayoutHolding(widget) != nullptr;
}

} // namespace Kivaro::Platform
