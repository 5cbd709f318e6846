/*
 * Times 1000 repaints of a `TSBtn` against those of a `QToolButton` with the same caption, icon
 * and size, next to each other on one shown form, in three variants of which only the first has a
 * goal.
 */
#include "Bench.h"

#include <kivaro/button/SBtn.h>

#include <QStyle>
#include <QTest>
#include <QToolButton>

namespace {

void MeasureRepaint(const QString& what, const QString& guide, Kivaro::TGradientType type, double goal)
{
    QWidget form;
    const QPixmap icon = form.style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(16);

    auto* ours = new Kivaro::TSBtn(&form);
    ours->ConditionalCaption("登録", guide);
    ours->SetGlyph(icon);
    ours->SetGradientType(type);

    auto* peer = new QToolButton(&form);
    peer->setText(ours->Caption());
    peer->setIcon(icon);
    peer->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    peer->setGeometry(ours->geometry().translated(ours->width(), 0));

    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("The form did not appear");
    const auto repaints = [](QWidget* button) {
        return [button] {
            // `repaint` paints at once, where a series of `update` calls would be merged. A hidden
            // button would not be painted at all, hence the wait for the form above.
            for (int i = 0; i < 1000; ++i)
                button->repaint();
        };
    };
    Bench::Report(what + ", 1000 repaints", "QToolButton", Bench::Measure(repaints(ours), repaints(peer)),
                  goal);
}

const Bench::Family Button("button", [] {
    MeasureRepaint("TSBtn", {}, Kivaro::gtDual, 2);
    MeasureRepaint("TSBtn with a guide", "F9", Kivaro::gtDual, 0);
    MeasureRepaint("TSBtn with rings", {}, Kivaro::gtNormal, 0);
});

} // namespace
