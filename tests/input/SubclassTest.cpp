// A subclass may have functions of the names of the events without taking them over.
#include <kivaro/input/SEdit.h>

#include "support/Clerk.h"

#include <QTest>
#include <QVBoxLayout>

using namespace Kivaro;

namespace {

/// Ordinary functions of the names and arguments of the events, as an application may write them for
/// handlers of its own.
template <class Field>
struct Shadowing : Field {
    using Field::Field;

    void OnEnter(QObject*) { ++Own; }
    void OnExit(QObject*) { ++Own; }
    void OnKeyDown(QObject*, int&, Qt::KeyboardModifiers) { ++Own; }
    void OnKeyPress(QObject*, char32_t&) { ++Own; }
    void OnKeyUp(QObject*, int&, Qt::KeyboardModifiers) { ++Own; }
    void OnClick(QObject*) { ++Own; }
    void OnMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++Own; }
    void OnMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++Own; }
    void OnMove(QObject*, quint16) { ++Own; }

    int Own = 0;
};

/// The field, whose signals are connected by the names of its own class, and a plain edit to its right.
template <class Field>
struct Form : QWidget {
    Form()
    {
        auto* column = new QVBoxLayout(this);
        column->addWidget(&field);
        column->addWidget(&next);
        field.SetmvRight(&next);
        const auto log = [this](const char* event) { return [this, event] { Log.append(event); }; };
        connect(&field, &Field::OnEnter, this, log("enter"));
        connect(&field, &Field::OnExit, this, log("exit"));
        connect(&field, &Field::OnKeyDown, this, log("key down"));
        connect(&field, &Field::OnKeyPress, this, log("key press"));
        connect(&field, &Field::OnKeyUp, this, log("key up"));
        connect(&field, &Field::OnClick, this, log("click"));
        connect(&field, &Field::OnMouseDown, this, log("mouse down"));
        connect(&field, &Field::OnMouseUp, this, log("mouse up"));
        connect(&field, &Field::OnMove, this, log("move"));
        next.setFocus();
    }

    QStringList Log;
    Shadowing<Field> field{this};
    TSEdit next{this};
};

/// The events of a click on the field, a character typed and Right, which leaves it for its neighbour.
template <class Field>
QString EventsOfClickTypeAndLeave()
{
    Form<Field> form;
    Clerk clerk(form);
    clerk.Click(form.field);
    clerk.Type("1");
    clerk.Press(Qt::Key_Right);
    if (form.field.Own != 0)
        return "the subclass's functions ran";
    form.Log.removeDuplicates();
    return form.Log.join(", ");
}

} // namespace

class SubclassTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theSlotsOfEachEventRun()
    {
        QCOMPARE(EventsOfClickTypeAndLeave<TSEdit>(),
                 "enter, mouse down, click, mouse up, key down, key press, key up, exit, move");
        // The click lands in the combo box's own edit.
        QCOMPARE(EventsOfClickTypeAndLeave<TSComboBox>(), "enter, key down, key press, key up, exit, move");
    }
};

QTEST_MAIN(SubclassTest)
#include "SubclassTest.moc"
