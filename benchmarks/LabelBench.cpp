#include "Bench.h"

#include <kivaro/decor/TKvAVLabel.h>

#include <QLabel>
#include <QTest>

namespace {

void RepaintLabels()
{
    const QString caption = "得意先コード";
    QWidget form;
    form.resize(200, 80);
    Kivaro::TKvAVLabel ours(&form);
    ours.SetCaption(caption);
    ours.setGeometry(10, 10, 120, 24);
    QLabel peer(caption, &form);
    peer.setGeometry(10, 40, 120, 24);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("The form was not shown");

    const auto repaints = [](QWidget& label) {
        return [&label] {
            for (int i = 0; i < 1000; ++i)
                label.repaint();
        };
    };
    Bench::Report("1,000 repaints of a plain TKvAVLabel", "QLabel",
                  Bench::Measure(repaints(ours), repaints(peer)), 2);
}

const Bench::Family family("label", RepaintLabels);

} // namespace
