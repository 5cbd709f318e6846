// The form in which the examples of the headers stand, with the names that they take as given: the
// form itself, its controls and what its code has at hand.
#pragma once

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>

namespace Kivaro {
class TCBarImage;
class TCEdit;
class TCustomImage;
class TDBFrontEnd;
class TDirectoryView;
class TSComboBox;
class TSDBGrid;
class TSEdit;
namespace Platform {
class TADOConnection;
class TADOQuery;
class TDataSet;
struct TRect;
} // namespace Platform
} // namespace Kivaro

class OrderForm : public QMainWindow
{
public:
    OrderForm(Kivaro::Platform::TDataSet& orders, Kivaro::TCBarImage& barcode, Kivaro::TCustomImage& image,
              QPainter& painter, Kivaro::Platform::TRect& cell);
    void Save();

protected:
    QWidget* form = this;
    QLayout* fields = nullptr;

    Kivaro::TSEdit* code = nullptr;
    Kivaro::TSEdit* quantity = nullptr;
    Kivaro::TCEdit* price = nullptr;
    Kivaro::TSComboBox* payment = nullptr;
    QWidget* remarks = nullptr;
    QWidget* customerEdit = nullptr;
    Kivaro::TSDBGrid* grid = nullptr;
    int row = 1;
    Kivaro::TDirectoryView* tree = nullptr;
    QString path;

    Kivaro::Platform::TADOConnection* connection = nullptr;
    Kivaro::Platform::TADOQuery* order = nullptr;
    Kivaro::Platform::TADOQuery* writer = nullptr;
    Kivaro::TDBFrontEnd* frontEnd = nullptr;
    Kivaro::Platform::TDataSet& orders;
    QStringList names;

    Kivaro::TCBarImage& barcode;
    Kivaro::TCustomImage& image;
    QPainter& painter;
    Kivaro::Platform::TRect& cell;
    QString text;
    QFont font;
    QFile file;
};
