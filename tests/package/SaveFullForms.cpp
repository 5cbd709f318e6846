// Saves the variants of the full form into the working directory, for uic to compile.
#include "Designer.h"
#include "FullForm.h"

#include <support/RecordedServices.h>

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

namespace {

// Designs the forms in a designer, adjusts the saved text and writes it to a .ui file named after
// the form's class. Save covers the three variants and SaveImages the barcode form. The first
// failure ends the run with a failing exit code.
bool Write(const QString& name, QString ui)
{
    // uic names its generated class after this element.
    ui.replace("<class>Form</class>", "<class>" + name + "</class>");
    QFile file(name + ".ui");
    return file.open(QFile::WriteOnly) && file.write(ui.toUtf8()) > 0;
}

bool Save(FullFormVariant variant, const QString& name)
{
    Designer designer;
    DesignFullForm(designer, variant);
    QString ui = designer.Save();
    if (variant != AsSaved)
        ui.remove(R"( notr="true")");
    // Turns `<string>` into `<string notr="true">`. The marks were removed above, so none is
    // doubled.
    if (variant == NoneTranslated)
        ui.replace(QRegularExpression(R"((stdset="0">\s*<string(list)?)\b)"), R"(\1 notr="true")");
    return Write(name, ui);
}

bool SaveImages(const QString& name)
{
    Designer designer;
    DesignImageForm(designer);
    return Write(name, designer.Save());
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    RecordedServices quiet;
    const bool saved = Save(AsSaved, "AsSavedForm") && Save(AllTranslated, "AllTranslatedForm") &&
                       Save(NoneTranslated, "NoneTranslatedForm") && SaveImages("ImageForm");
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
