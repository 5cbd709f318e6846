/*
 * Times a TKvAVLabel against a QLabel with the same text, first a short caption painted over and
 * over, then captions of up to a million characters set and painted. Both labels lie in one form
 * at the same size, and nothing is measured before that form is exposed.
 */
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

    // A single repaint is very short, so a run is a thousand of them. Taking a QWidget lets both
    // labels go through the same loop.
    const auto repaints = [](QWidget& label) {
        return [&label] {
            for (int i = 0; i < 1000; ++i)
                label.repaint();
        };
    };
    Bench::Report("1,000 repaints of a plain TKvAVLabel", "QLabel",
                  Bench::Measure(repaints(ours), repaints(peer)), 2);
}

/// A caption as long as a stored form may hold, set and shown on one line or broken into lines.
void LongCaptions()
{
    for (const bool wrapped : {false, true}) {
        for (const int length : {10'000, 1'000'000}) {
            QString caption;
            // Each piece carries the position it starts at, so the text does not merely repeat:
            // "得意先 0, " is 7 characters long, and "得意先 7, " follows it.
            while (caption.size() < length)
                caption += QString("得意先 %1, ").arg(caption.size());
            // The last piece may reach past the wanted length.
            caption.truncate(length);
            QWidget form;
            form.resize(400, 340);
            Kivaro::TKvAVLabel ours(&form);
            ours.setGeometry(10, 10, 380, 150);
            ours.SetWordWrap(wrapped);
            QLabel peer(&form);
            peer.setGeometry(10, 180, 380, 150);
            peer.setWordWrap(wrapped);
            form.show();
            if (!QTest::qWaitForWindowExposed(&form))
                qFatal("The form was not shown");
            const auto setAndShow = [&caption](QWidget& label, auto set) {
                // The label is emptied and painted first, because a QLabel that is given the text
                // it already has does nothing.
                return [&caption, &label, set] {
                    set(QString());
                    label.repaint();
                    set(caption);
                    label.repaint();
                };
            };
            Bench::Report(
                QString("a TKvAVLabel of %L1 characters%2, set and painted")
                    .arg(length)
                    .arg(wrapped ? ", WordWrap" : ""),
                "QLabel",
                Bench::MeasureOnce(setAndShow(ours, [&](const QString& text) { ours.SetCaption(text); }),
                                   setAndShow(peer, [&](const QString& text) { peer.setText(text); })),
                3);
        }
    }
}

const Bench::Family family("label", [] {
    RepaintLabels();
    LongCaptions();
});

} // namespace
