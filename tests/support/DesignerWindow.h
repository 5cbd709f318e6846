#pragma once

#include <QWidget>

/// A widget's form is being designed when it sits in a class of this name.
/// List this header in the SOURCES of a test that uses it: in a library it would clash with the real class.
class QDesignerFormWindowInterface : public QWidget
{
    Q_OBJECT
};
