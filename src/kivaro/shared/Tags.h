/*
 * Gives a class nine spare values through two parts that belong together: a template that holds
 * them and a macro that makes them properties. The template has no meta-object, so a class has to
 * derive from it and also expand the macro beside its own `Q_OBJECT`; the property system then
 * calls the inherited accessors by name.
 */
#pragma once

#include <QObject>
#include <QString>

/// Publishes the members of `Tags<Integer>`, which the class derives from, as properties.
// clang-format off
#define KIVARO_TAG_PROPERTIES(Integer)                                   \
    Q_PROPERTY(Integer TagA READ TagA WRITE SetTagA)                     \
    Q_PROPERTY(Integer TagB READ TagB WRITE SetTagB)                     \
    Q_PROPERTY(Integer TagC READ TagC WRITE SetTagC)                     \
    Q_PROPERTY(double TagFloatA READ TagFloatA WRITE SetTagFloatA)       \
    Q_PROPERTY(double TagFloatB READ TagFloatB WRITE SetTagFloatB)       \
    Q_PROPERTY(double TagFloatC READ TagFloatC WRITE SetTagFloatC)       \
    Q_PROPERTY(QString TagStringA READ TagStringA WRITE SetTagStringA)   \
    Q_PROPERTY(QString TagStringB READ TagStringB WRITE SetTagStringB)   \
    Q_PROPERTY(QString TagStringC READ TagStringC WRITE SetTagStringC)
// clang-format on

namespace Kivaro {

/// Nine values that are free for the application's use and stored with the form.
template <class Integer>
class Tags
{
public:
    // `Integer` should be the same type here and in the macro, or a value is converted on its way
    // through the property.
    Integer TagA() const { return FTagA; }
    // The setters only store: they emit no signal and cause no repaint.
    void SetTagA(Integer value) { FTagA = value; }
    Integer TagB() const { return FTagB; }
    void SetTagB(Integer value) { FTagB = value; }
    Integer TagC() const { return FTagC; }
    void SetTagC(Integer value) { FTagC = value; }

    double TagFloatA() const { return FTagFloatA; }
    void SetTagFloatA(double value) { FTagFloatA = value; }
    double TagFloatB() const { return FTagFloatB; }
    void SetTagFloatB(double value) { FTagFloatB = value; }
    double TagFloatC() const { return FTagFloatC; }
    void SetTagFloatC(double value) { FTagFloatC = value; }

    // Returning by value is cheap, since QString shares its data until one copy is changed.
    QString TagStringA() const { return FTagStringA; }
    void SetTagStringA(const QString& value) { FTagStringA = value; }
    QString TagStringB() const { return FTagStringB; }
    void SetTagStringB(const QString& value) { FTagStringB = value; }
    QString TagStringC() const { return FTagStringC; }
    void SetTagStringC(const QString& value) { FTagStringC = value; }

private:
    // The numbers start at zero and the strings null, so a numeric tag that was never set reads
    // like one set to zero.
    Integer FTagA = 0;
    Integer FTagB = 0;
    Integer FTagC = 0;
    double FTagFloatA = 0;
    double FTagFloatB = 0;
    double FTagFloatC = 0;
    QString FTagStringA;
    QString FTagStringB;
    QString FTagStringC;
};

} // namespace Kivaro
