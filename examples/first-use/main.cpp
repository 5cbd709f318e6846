/*
 * Shows a form whose total is price times quantity, worked out anew when either field reports a
 * change, and once directly for the starting values, 1980 x 3, before the window opens.
 */
#include "ui_Form.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    Ui::Form form;
    form.setupUi(&window);

    const auto addUp = [&] { form.Total->SetAsInteger(form.Price->AsInteger() * form.Qty->AsInteger()); };
    QObject::connect(form.Price, &Kivaro::TSEdit::OnModified, addUp);
    QObject::connect(form.Qty, &Kivaro::TSEdit::OnModified, addUp);

    form.Price->SetAsInteger(1980);
    form.Qty->SetAsInteger(3);
    addUp();
    qInfo() << form.Total->text(); // "5,940"

    window.show();
    return application.exec();
}
