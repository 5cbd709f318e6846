// Saves the variants of the full form into the working directory, for uic to compile.
#include "Designer.h"
#include "FullForm.h"

#include <support/RecordedServices.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

namespace {

bool Save(FullFormVariant variant, const QString& name)
{
    Designer designer;
    DesignFullForm(designer, variant);
    QString ui = designer.Save().replace("<class>Form</class>", "<class>" + name + "</class>");
    if (variant != AsSaved)
        ui.remove(R"( notr="true")");
    if (variant == NoneTranslated)
        ui.replace(QRegularExpression(R"((stdset="0">\s*<string(list)?)\b)"), R"(\1 notr="true")");

    QFile file(name + ".ui");
    return file.open(QFile::WriteOnly) && file.write(ui.toUtf8()) > 0;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    RecordedServices quiet;
    const bool saved = Save(AsSaved, "AsSavedForm") && Save(AllTranslated, "AllTranslatedForm") &&
                       Save(NoneTranslated, "NoneTranslatedForm");
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
