#include "Bench.h"

#include "MainWindow.h"

#include <QStandardPaths>
#include <QTest>

namespace {

/// From the start of the program to its first picture on the screen.
void ShowFirstPicture(QWidget& window)
{
    window.resize(980, 660);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("The window did not appear");
    window.repaint();
}

QString DatabasePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/kivaro-bench-orders.sqlite";
}

const Bench::Alone Example("example's first paint", [] {
    MainWindow window(DatabasePath());
    ShowFirstPicture(window);
});

const Bench::Alone Empty("empty window's first paint", [] {
    QWidget window;
    ShowFirstPicture(window);
});

void StartUp()
{
    // The tables are made once, as on the clerk's second day.
    Bench::RunAlone("example's first paint");
    Bench::Report("the order example, from its start to its first paint", "an empty window",
                  Bench::MeasureOnce([] { Bench::RunAlone("example's first paint"); },
                                     [] { Bench::RunAlone("empty window's first paint"); }),
                  3);
    QFile::remove(DatabasePath());
}

const Bench::Family Family("example", StartUp);

} // namespace
