// Opens the API reference's Qt help file as Qt Creator and Qt Assistant do, through a help collection of
// its own, and finds in it the page of each component by the name that F1 asks for.

#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTemporaryDir>

#include <cstdio>

// Returns the exit code, so that main() can report and leave in one statement.
static int Fail(const QString& message)
{
    std::fprintf(stderr, "HelpFileCheck: %s\n", qPrintable(message));
    return 1;
}

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 2)
        return Fail("usage: HelpFileCheck FILE.qch");
    const QString helpFile = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    // Declared before the engine, so that the engine is gone before the folder and its collection
    // are removed.
    const QTemporaryDir folder;
    QHelpEngineCore engine(folder.filePath("collection.qhc"));
    // Registering writes to the collection, which a read-only engine refuses. setupData() has to
    // succeed first, and the order of the two calls below sees to that.
    engine.setReadOnly(false);
    if (!engine.setupData() || !engine.registerDocumentation(helpFile))
        return Fail("the help file does not register: " + engine.error());

    const QStringList components{"TSEdit",        "TSComboBox", "TSDBGrid",  "TDBFrontEnd",   "TCQRImage",
                                 "TCBarImage",    "TKvAVLabel", "TKvPLabel", "TKvVLabel",     "TTexturePanel",
                                 "TTextureLabel", "TKvShape",   "TSBtn",     "TDirectoryView"};
    for (const QString& component : components) {
        const QList<QHelpLink> links = engine.documentsForIdentifier("Kivaro::" + component);
        if (links.isEmpty())
            return Fail("no page for Kivaro::" + component);
        // A page that cannot be read comes back empty and fails the next check.
        const QByteArray page = engine.fileData(links.first().url);
        if (!page.contains(("Kivaro::" + component + " Class Reference").toUtf8()))
            return Fail("the page for Kivaro::" + component + " is not its class reference");
        // The page has to show the header as in kivaro/dirtree/DirectoryView.h, without the source
        // folder in front.
        if (page.contains("src/kivaro/") || !page.contains(">kivaro/"))
            return Fail("the page for Kivaro::" + component +
                        " names its header otherwise than a program includes it");
    }

    // A help address is made of the file's namespace, its virtual folder and the page.
    const QString root = "qthelp://" + QHelpEngineCore::namespaceName(helpFile) + "/kivaro/";
    const QByteArray mainPage = engine.fileData(root + "index.html");
    // A "](" left in the page is a Markdown link that was not turned into HTML.
    if (!mainPage.contains("md_docs_input.html") || mainPage.contains("]("))
        return Fail("the main page does not link the docs' pages as it should");
    return 0;
}
