#pragma once

#include <QMap>
#include <QMetaProperty>
#include <QWidget>

/// The stored properties that the library's classes declare.
QList<QMetaProperty> OwnProperties(const QMetaObject& type);

/// Their values in readable form, for each named widget of a form: "edit.MaxLength" gives "3".
using Values = QMap<QString, QString>;
Values ValuesOf(const QWidget& form);
QString TextOf(const QMetaProperty& property, const QObject& object);

/// What the user meets: the values above, and also those that the components work out from them, such as
/// a barcode's picture and its human-readable text.
Values SeenOf(const QWidget& form);

/// A line for each value that is not as expected.
QString Differences(const Values& actual, const Values& expected);
