// Loads the form named on the command line, and succeeds when it holds the TSEdit "Price".

#include <kivaro/Version.h>
#include <kivaro/input/SEdit.h>

#include <QApplication>
#include <QFile>
#include <QUiLoader>

#include <memory>
#include <string_view>

static_assert(std::string_view(KIVARO_VERSION_STRING) == PACKAGE_VERSION,
              "the header and the package differ");
static_assert(KIVARO_VERSION >= KIVARO_VERSION_CHECK(1, 0, 0));

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QUiLoader loader;
    loader.addPluginPath(KIVARO_PLUGINS);
    QFile file(argc > 1 ? argv[1] : "");
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const std::unique_ptr<QWidget> form(loader.load(&file));
    return form && form->findChild<Kivaro::TSEdit*>("Price") ? 0 : 1;
}
