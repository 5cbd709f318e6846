/*
 * Checks how controls, references and collections behave while a form's stored values are loaded.
 * Probe logs whether a setter ran during loading, and Limit is a collection item whose properties
 * depend on each other. The tests let the event loop run where loading is to end, since Loaded is
 * called from there or when the control is shown.
 */
#include <kivaro/platform/Enums.h>
#include <kivaro/platform/Exception.h>
#include <kivaro/platform/controls/TGraphicControl.h>
#include <kivaro/platform/forms/Reference.h>
#include <kivaro/platform/forms/TCollection.h>
#include <kivaro/shared/KvTypeDef.h>
#include <kivaro/shared/Tags.h>

#include "support/RecordedServices.h"

#include <QTest>

using namespace Kivaro;
using namespace Kivaro::Platform;

class Probe : public TGraphicControl, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    KIVARO_TAG_PROPERTIES(int)

public:
    explicit Probe(QWidget* parent = nullptr) : TGraphicControl(parent) {}

    int Value() const { return 0; }
    void SetValue(int value)
    {
        // Thrown before anything is logged, to stand for a stored value that the setter refuses.
        if (value < 0)
            throw EConvertError("negative");
        Log.append(Loading() ? "stored" : "set");
    }

    QStringList Log;

protected:
    void Loaded() override { Log.append("loaded"); }
    void Paint(QPainter&) override {}
};

/// An item whose first setter changes a later property on the side.
class Limit : public TCollectionItem
{
    Q_OBJECT
    Q_PROPERTY(Kivaro::TNumericType Type READ Type WRITE SetType)
    Q_PROPERTY(double Minimum MEMBER Minimum)
    Q_PROPERTY(Kivaro::TCharTypes Chars MEMBER Chars)
    Q_PROPERTY(QColor Color MEMBER Color)
    Q_PROPERTY(QStringList Lines MEMBER Lines)

public:
    TNumericType Type() const { return FType; }
    void SetType(TNumericType value)
    {
        FType = value;
        // Overwrites whatever Minimum held, so on loading Type has to be set before Minimum.
        Minimum = -100;
    }

    double Minimum = 0;
    TCharTypes Chars = ctPeriod;
    QColor Color = Qt::black;
    QStringList Lines;

private:
    TNumericType FType = ntDontCare;
};

class Limits : public TCollection
{
public:
    Limits() : TCollection(nullptr, "Limits") {}
    // The cast holds because CreateItem makes nothing but Limit items.
    Limit& At(int index) const { return *static_cast<Limit*>(Item(index)); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override { return std::make_unique<Limit>(); }
};

class FormsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyStoredValuesAreLoading()
    {
        Probe probe;
        probe.setProperty("Value", 1);
        probe.setProperty("TagB", 7);
        // A direct call is logged as "set" although the control is not loaded yet: only
        // setProperty before that point counts as loading.
        probe.SetValue(2);
        probe.show();
        probe.setProperty("Value", 3);
        QCoreApplication::processEvents();
        QCOMPARE(probe.Log, QStringList({"stored", "set", "loaded", "set"}));
        QCOMPARE(probe.TagB(), 7);

        // A control that is never shown is loaded as well, by the event loop.
        Probe neverShown;
        QCoreApplication::processEvents();
        QCOMPARE(neverShown.Log, QStringList{"loaded"});
    }

    void aStoredValueThatThrowsIsReported()
    {
        RecordedServices services;
        Probe probe;
        probe.setProperty("Value", -1);
        QCOMPARE(services.Exceptions, QStringList{"negative"});
        // The mark for loading has to be taken back even when the setter throws, or later changes
        // would pass for stored ones.
        QVERIFY(!probe.Loading());
    }

    void aNameFindsTheNearestWidgetOnceItExists()
    {
        QWidget window;
        QWidget first(&window);
        QWidget second(&window);
        QWidget holder(&second);
        Reference<QWidget> reference;
        reference.SetName("Qty");
        // A search in vain keeps the name, so the next Get can succeed once the widget exists.
        QVERIFY(!reference.Get(&holder));
        QCOMPARE(reference.Name(), "Qty");

        (new QWidget(&first))->setObjectName("Qty");
        auto* near = new QWidget(&second);
        near->setObjectName("Qty");
        // Both parents now hold a Qty. The one below second wins because holder lies in second
        // too.
        QCOMPARE(reference.Get(&holder), near);

        near->setObjectName("Amount");
        QCOMPARE(reference.Name(), "Amount");
        delete near;
        // Once found, the widget itself is held and its new name followed. With the widget gone
        // the reference is empty and does not fall back to the Qty in first.
        QVERIFY(!reference.Get(&holder));
        QCOMPARE(reference.Name(), "");
    }

    void collectionsStoreWhatLoadingWouldNotGive()
    {
        Limits limits;
        limits.SetStored({"{\"Type\":\"ntInteger\"}", "{}"});
        QCOMPARE(limits.At(0).Minimum, -100);
        // 0 is what a new item has, but it must be stored all the same: loading sets Type first,
        // which would leave -100.
        limits.At(0).Minimum = 0;
        limits.At(0).Chars = {};
        limits.At(1).Chars = ctMinus | ctQuoted;
        limits.At(1).Color = Qt::red;
        limits.At(1).Lines = QStringList{"あ", "b"};

        const QStringList stored{
            "{\"Chars\":\"ctNone\",\"Minimum\":0,\"Type\":\"ntInteger\"}",
            "{\"Chars\":\"ctMinus|ctQuoted\",\"Color\":\"#ff0000\",\"Lines\":[\"あ\",\"b\"]}"};
        // The keys stand in alphabetical order, Minimum before Type, so loading cannot simply
        // follow the text. Item 1 leaves out Type and Minimum, which loading would give anyway.
        QCOMPARE(limits.Stored(), stored);

        Limits loaded;
        loaded.SetStored(stored);
        // The first entry is valid and the second is not. The items must stay as they were, so
        // nothing may be replaced before all entries are read.
        QVERIFY_THROWS_EXCEPTION(EConvertError, loaded.SetStored({"{}", "oops"}));
        QCOMPARE(loaded.Stored(), stored);
    }
};

QTEST_MAIN(FormsTest)
#include "FormsTest.moc"
