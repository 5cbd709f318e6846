/*
 * Starts the order entry program: reads the command line, then either plays the walk-through or
 * opens the main window on a database file or server. The exit code tells whether that worked.
 */
#include "MainWindow.h"
#include "WalkThrough.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

QString DefaultDatabasePath()
{
    const QDir directory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // SQLite can create a missing file but not its folder, so the folder is made first.
    directory.mkpath(".");
    return directory.filePath("orders.sqlite");
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QCommandLineOption walkThrough("walk-through", "Play a walk-through, with pictures in <directory>.",
                                         "directory");
    const QCommandLineOption database("database", "Keep the orders in the SQLite <file>.", "file");
    const QCommandLineOption server(
        "server",
        "Keep the orders on a server: a Qt SQL driver and the database's name as it "
        "takes it, such as QPSQL:orders.",
        "driver:name");
    QCommandLineParser parser;
    parser.setApplicationDescription("Order entry with Kivaro");
    parser.addHelpOption();
    parser.addOptions({walkThrough, database, server});
    // Asking for help or giving an unknown option ends the program here.
    parser.process(application);

    try {
        // The walk-through takes the server but not the database option, which is ignored here.
        if (parser.isSet(walkThrough))
            return WalkThrough(parser.value(walkThrough), parser.value(server)) ? EXIT_SUCCESS : EXIT_FAILURE;
        // The default path is worked out, and its folder made, only when no database option is
        // given.
        MainWindow window(parser.isSet(database) ? parser.value(database) : DefaultDatabasePath(),
                          parser.value(server));
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        qCritical("%s", error.what());
        return EXIT_FAILURE;
    }
}
