#include <kivaro/input/MoveChains.h>

#include <kivaro/input/TSComboBox.h>
#include <kivaro/input/TSEdit.h>
#include <kivaro/input/logic/ChainOrder.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/Text.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <numeric>
#include <optional>

namespace Kivaro {

using namespace Platform;
using namespace SEdit;

namespace {

constexpr QPoint BlockLabelOffset{-8, 8};

/// The fields of one container: rows from the top, each from the left.
using Block = QList<QList<QWidget*>>;

ChainedControl& Member(QWidget* field)
{
    return *ChainedControl::Of(field);
}

constexpr QStringView LogName = u"MemLog";

bool IsLogNamed(const QPlainTextEdit* memo)
{
    return memo->objectName() == LogName;
}

bool IsLogNamedInAnyCase(const QPlainTextEdit* memo)
{
    return memo->objectName().compare(LogName, Qt::CaseInsensitive) == 0;
}

/// The first of `children` that is the memo named "MemLog". The memos whose names differ in case alone are
/// added to `others` as they are passed.
QPlainTextEdit* LogAmong(const QObjectList& children, QList<QPlainTextEdit*>& others)
{
    for (QObject* child : children) {
        if (!child->isWidgetType())
            continue;
        if (auto* memo = qobject_cast<QPlainTextEdit*>(child)) {
            if (IsLogNamed(memo))
                return memo;
            if (IsLogNamedInAnyCase(memo))
                others.append(memo);
        }
    }
    return nullptr;
}

bool AnyWidget(const QObjectList& objects)
{
    return std::ranges::any_of(objects, &QObject::isWidgetType);
}

/// Whether `object` is a widget that holds widgets, which only a widget can.
bool HoldsWidgets(const QObject* object)
{
    return object->isWidgetType() && AnyWidget(object->children());
}

/// The memo named "MemLog" below `children`, looked for as `findChild` looks for a name: among the children
/// of each in turn first, then below each of those. Only widgets that hold widgets are looked into, since
/// an object that is not a widget can hold none. The memos whose names differ in case alone are added to
/// `others` as they are passed.
QPlainTextEdit* LogBelow(const QObjectList& children, QList<QPlainTextEdit*>& others)
{
    // In batches, as the walk for the fields looks at the children of a form, so that the processor
    // fetches the memory of many at once: on a form of thousands of fields, hardly any holds widgets.
    constexpr qsizetype Batch = 32;
    std::array<bool, Batch> holdWidgets;
    for (qsizetype start = 0; start < children.size(); start += Batch) {
        const qsizetype count = std::min(Batch, children.size() - start);
        for (qsizetype i = 0; i < count; ++i)
            holdWidgets[i] = HoldsWidgets(children[start + i]);
        for (qsizetype i = 0; i < count; ++i) {
            if (!holdWidgets[i])
                continue;
            const QObjectList& below = children[start + i]->children();
            if (QPlainTextEdit* exact = LogAmong(below, others))
                return exact;
            if (QPlainTextEdit* exact = LogBelow(below, others))
                return exact;
        }
    }
    return nullptr;
}

/// The memo that takes the report: the form's memo named "MemLog", found as `FindComponent` finds a name,
/// the exact spelling first, among the form's own children before those further down, and then in another
/// case, in the order of `findChildren`. Only a memo can take the report, and each component is asked its
/// kind before its name, which on a form of thousands of fields costs a fraction of reading every name; the
/// form is walked once. `othersOnForm`, when known, are the memos among the form's own children whose names
/// differ in case, none of which has the exact name.
QPlainTextEdit* LogOf(const QWidget* form, const QList<QPlainTextEdit*>* othersOnForm = nullptr)
{
    const QObjectList& children = form->children();
    QList<QPlainTextEdit*> others;
    if (othersOnForm)
        others = *othersOnForm;
    else if (QPlainTextEdit* exact = LogAmong(children, others))
        return exact;
    if (QPlainTextEdit* exact = LogBelow(children, others))
        return exact;
    if (others.size() <= 1)
        return others.value(0);
    // Two or more in other cases: the first that `findChildren` gives, which walks in another order.
    const QList<QPlainTextEdit*> memos = form->findChildren<QPlainTextEdit*>();
    return *std::ranges::find_if(memos, IsLogNamedInAnyCase);
}

/// Asks the processor to fetch an object into its cache, ahead of its use.
template <class Object>
void Fetch(const Object* object)
{
#if defined(__GNUC__)
    constexpr std::size_t LineSize = 64;
    for (std::size_t offset = 0; offset < sizeof(Object); offset += LineSize)
        __builtin_prefetch(reinterpret_cast<const char*>(object) + offset);
#else
    Q_UNUSED(object);
#endif
}

/// A showing edit or combo box inside a container, with what the chaining and the report need of it.
struct Field {
    QWidget* Widget;
    /// The same control, found without a cast across the class tree, which costs more than its links.
    ChainedControl* Member;
    /// The trimmed field name of an edit, or the hint of a combo box, in half-width characters: where it
    /// lies in the keys of all fields, which the report reads without going back to the fields' memory.
    qsizetype KeyFrom;
    qsizetype KeyLength;
    /// Where its label is looked for, on the screen of `Walk`.
    QPoint Probe;
};

/// The labels of a form in component order, each with where it lies on the screen of `Walk`, both of its
/// edges included.
struct Labels {
    QList<const QLabel*> Widgets;
    QList<QRect> Places;
};

/// An edit or a combo box that the walk for fields passed without looking inside: a label in it is
/// looked for only when the report needs the labels.
struct PassedField {
    const QWidget* Widget;
    QPoint InForm;
    bool Plain;
    /// The number of labels before it in component order.
    qsizetype LabelsBefore;
};

/// One walk through a form that collects the fields of a container and the labels of the form. With
/// thousands of fields the form no longer fits the processor's caches, and each further walk costs as
/// much as the chaining itself: so all that is needed of a widget is taken when the walk passes it, and
/// its place is added up on the way down instead of being mapped up again.
///
/// The screen positions are counted from the form's own one, which all widgets that lie in the form
/// without a window of their own share. A widget in a window of its own, or in a native one, is mapped
/// to the screen one by one, and so is every widget when the form is shown in a graphics view or across
/// screens that scale differently.
class Walk
{
public:
    Walk(const QWidget* form, QPoint labelOffset) : FLabelOffset(labelOffset)
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const bool scaled = std::ranges::any_of(
            screens, [](const QScreen* screen) { return screen->devicePixelRatio() != 1; });
        FMovesAsOne = !form->window()->graphicsProxyWidget() && (screens.size() <= 1 || !scaled);
        if (FMovesAsOne)
            FOrigin = form->mapToGlobal(QPoint());
    }

    /// Collects the showing fields inside `container`, in component order, with their places in it. With
    /// `labels`, the container is the form, and its labels are collected on the way.
    void CollectFields(const QWidget* form, const QWidget* container, QList<Field>& fields,
                       QList<QRect>& places, Labels* labels)
    {
        FFields = &fields;
        FKeys.clear();
        FPlaces = &places;
        FLabels = labels;
        FForm = labels ? form : nullptr;
        // Mostly the fields and labels lie in the container itself: each list is made once at its size,
        // and not again each time it grows.
        const qsizetype children = container->children().size();
        fields.reserve(children);
        places.reserve(children);
        if (labels) {
            labels->Widgets.reserve(children);
            labels->Places.reserve(children);
            FPassed.reserve(children);
        }
        // The container's own place in the form, when nothing on the way up has a window of its own.
        bool plain = FMovesAsOne;
        QPoint inForm;
        for (const QWidget* widget = container; widget != form; widget = widget->parentWidget()) {
            plain = plain && IsPlain(widget);
            inForm += widget->geometry().topLeft();
        }
        Visit(container, inForm, plain, QPoint(), true);
        FFormSearched = FForm != nullptr;
    }

    /// The key of a field that the walk collected.
    QStringView KeyOf(const Field& field) const
    {
        return QStringView(FKeys).sliced(field.KeyFrom, field.KeyLength);
    }

    /// The memo that takes the report, which the walk for fields looked for among the form's own children
    /// on its way when it walked the whole form.
    QPlainTextEdit* Log(const QWidget* form) const
    {
        return FLog ? FLog : LogOf(form, FFormSearched ? &FOtherLogs : nullptr);
    }

    /// Collects the labels of the form, in component order.
    void CollectLabels(const QWidget* form, Labels& labels)
    {
        FFields = nullptr;
        FLabels = &labels;
        FForm = nullptr;
        Visit(form, QPoint(), FMovesAsOne, QPoint(), false);
    }

    /// Adds the labels inside the fields that the walk for fields passed, each where it comes in component
    /// order. There are hardly ever any.
    void CompleteLabels(Labels& labels)
    {
        FFields = nullptr;
        Labels inside;
        QList<qsizetype> before;
        FLabels = &inside;
        // In batches, as in the walk.
        constexpr qsizetype Batch = 32;
        std::array<const QObjectList*, Batch> children;
        std::array<bool, Batch> holdWidgets;
        for (qsizetype start = 0; start < FPassed.size(); start += Batch) {
            const qsizetype count = std::min(Batch, FPassed.size() - start);
            for (qsizetype i = 0; i < count; ++i)
                children[i] = &FPassed[start + i].Widget->children();
            for (qsizetype i = 0; i < count; ++i)
                holdWidgets[i] = AnyWidget(*children[i]);
            for (qsizetype i = 0; i < count; ++i) {
                const PassedField& field = FPassed[start + i];
                if (holdWidgets[i]) {
                    Visit(field.Widget, field.InForm, field.Plain, QPoint(), false);
                    before.resize(inside.Widgets.size(), field.LabelsBefore);
                }
            }
        }
        FLabels = nullptr;
        if (inside.Widgets.isEmpty())
            return;
        Labels all;
        qsizetype next = 0;
        for (qsizetype i = 0; i <= labels.Widgets.size(); ++i) {
            for (; next < inside.Widgets.size() && before[next] == i; ++next) {
                all.Widgets.append(inside.Widgets[next]);
                all.Places.append(inside.Places[next]);
            }
            if (i < labels.Widgets.size()) {
                all.Widgets.append(labels.Widgets[i]);
                all.Places.append(labels.Places[i]);
            }
        }
        labels = std::move(all);
    }

private:
    /// Whether `widget` moves on the screen with its parent alone: it has no window of its own, nor a native
    /// one. A native widget that has not been created yet is still mapped as its parent's part, and its
    /// window id is asked instead of its attribute, which lies in memory that the walk does not touch.
    static bool IsPlain(const QWidget* widget) { return !widget->isWindow() && !widget->internalWinId(); }

    QPoint OnScreen(const QWidget* widget, QPoint inForm, bool plain, QPoint point) const
    {
        return plain ? inForm + point : widget->mapToGlobal(point) - FOrigin;
    }

    /// Walks the children of `parent`, which lies at `inForm` in the form and at `inContainer` in the
    /// container. A label can only be the child of a widget, and an edit or a combo box holds no fields.
    ///
    /// The children are looked at in batches, each step for the whole batch before the next: whether each
    /// is a widget, where it lies, and whether it holds widgets, which most do not. Asked of one child after
    /// the other, every question waits for the memory of that child; asked of a batch, the processor fetches
    /// the memory of all at once.
    void Visit(const QWidget* parent, QPoint inForm, bool plain, QPoint inContainer, bool takesFields)
    {
        constexpr qsizetype Batch = 32;
        std::array<Child, Batch> batch;
        const QObjectList& children = parent->children();
        const bool ofForm = parent == FForm;
        for (qsizetype start = 0; start < children.size(); start += Batch) {
            const qsizetype count = std::min(Batch, children.size() - start);
            for (qsizetype i = 0; i < count; ++i) {
                QObject* child = children[start + i];
                batch[i].Widget = child->isWidgetType() ? static_cast<QWidget*>(child) : nullptr;
            }
            for (qsizetype i = 0; i < count; ++i) {
                if (batch[i].Widget)
                    batch[i].Geometry = batch[i].Widget->geometry();
            }
            for (qsizetype i = 0; i < count; ++i) {
                if (batch[i].Widget)
                    Classify(batch[i], takesFields);
            }
            for (qsizetype i = 0; i < count; ++i) {
                if (batch[i].Widget && !batch[i].Passed) {
                    const QObjectList& below = batch[i].Widget->children();
                    batch[i].HoldsWidgets = AnyWidget(below);
                }
            }
            for (qsizetype i = 0; i < count; ++i) {
                if (batch[i].Widget)
                    VisitChild(batch[i], inForm, plain, inContainer, takesFields, ofForm);
            }
        }
    }

    struct Child {
        QWidget* Widget;
        QRect Geometry;
        TSEdit* Edit;
        TSComboBox* ComboBox;
        bool Window;
        /// A field, or a window while fields are looked for: the walk does not go inside now.
        bool Passed;
        bool HoldsWidgets;
    };

    static void Classify(Child& child, bool takesFields)
    {
        child.Window = child.Widget->isWindow();
        child.Edit = takesFields && !child.Window ? qobject_cast<TSEdit*>(child.Widget) : nullptr;
        child.ComboBox =
            takesFields && !child.Window && !child.Edit ? qobject_cast<TSComboBox*>(child.Widget) : nullptr;
        child.Passed = child.Edit || child.ComboBox;
        child.HoldsWidgets = false;
    }

    void VisitChild(const Child& child, QPoint inForm, bool plain, QPoint inContainer, bool takesFields,
                    bool ofForm)
    {
        QWidget* widget = child.Widget;
        const QRect& geometry = child.Geometry;
        if (child.Window && !FLabels)
            return;
        const bool childPlain = plain && IsPlain(widget);
        const QPoint childInForm = inForm + geometry.topLeft();
        if (FLabels) {
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                const QPoint place = OnScreen(widget, childInForm, childPlain, QPoint());
                FLabels->Widgets.append(label);
                FLabels->Places.append({place, geometry.size() + QSize(1, 1)});
            } else if (ofForm && !FLog && !child.Passed) {
                if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
                    if (IsLogNamed(memo))
                        FLog = memo;
                    else if (IsLogNamedInAnyCase(memo))
                        FOtherLogs.append(memo);
                }
            }
        }
        if (child.Passed) {
            if (FLabels)
                FPassed.append({widget, childInForm, childPlain, FLabels->Widgets.size()});
            if (IsControlShowing(widget, false)) {
                ChainedControl* member =
                    child.Edit ? static_cast<ChainedControl*>(child.Edit) : child.ComboBox;
                const qsizetype keyFrom = FKeys.size();
                AppendHalfWidth(
                    FKeys, TrimmedView(child.Edit ? child.Edit->FieldName() : child.ComboBox->toolTip()));
                const qsizetype keyLength = FKeys.size() - keyFrom;
                const QPoint probe =
                    keyLength == 0 ? QPoint() : OnScreen(widget, childInForm, childPlain, FLabelOffset);
                FFields->append({widget, member, keyFrom, keyLength, probe});
                FPlaces->append(geometry.translated(inContainer));
            }
            return;
        }
        const bool childTakesFields = takesFields && !child.Window;
        if (child.HoldsWidgets && (childTakesFields || FLabels))
            Visit(widget, childInForm, childPlain, inContainer + geometry.topLeft(), childTakesFields);
    }

    QPoint FLabelOffset;
    bool FMovesAsOne = false;
    QPoint FOrigin;
    QList<Field>* FFields = nullptr;
    QList<QRect>* FPlaces = nullptr;
    Labels* FLabels = nullptr;
    QList<PassedField> FPassed;
    /// The keys of the fields one after the other, in one text rather than thousands of small ones.
    QString FKeys;
    /// While the walk for fields passes the form's own children, the form; and whether it has passed them.
    const QWidget* FForm = nullptr;
    bool FFormSearched = false;
    QPlainTextEdit* FLog = nullptr;
    /// The memos among them whose names differ from that of `FLog` in case alone.
    QList<QPlainTextEdit*> FOtherLogs;
};

/// The labels of a form by where they lie, so that the label beside each of thousands of fields is found
/// without looking at every label: the screen around them is cut into squares, and each square lists the
/// labels that reach into it, in component order. The lists lie one after the other in a single array.
class LabelMap
{
public:
    explicit LabelMap(Labels labels) : FLabels(std::move(labels))
    {
        const QList<QRect>& places = FLabels.Places;
        if (places.isEmpty())
            return;
        for (const QRect& place : places) {
            FLeft = std::min<qint64>(FLeft, place.left());
            FTop = std::min<qint64>(FTop, place.top());
            FRight = std::max<qint64>(FRight, place.right());
            FBottom = std::max<qint64>(FBottom, place.bottom());
        }
        // Far more squares than labels would only cost memory: a label far away makes them larger.
        const qint64 mostSquares = 4 * qint64(places.size()) + 64;
        while (SquareCount() > mostSquares)
            FSide *= 2;
        FColumns = SquareOf(FRight, FLeft) + 1;

        QList<int> mapped;
        mapped.reserve(places.size());
        QList<int> counts(SquareCount() + 1);
        for (int index = 0; index < places.size(); ++index) {
            const QRect& place = places[index];
            const qint64 width = SquareOf(place.right(), FLeft) - SquareOf(place.left(), FLeft) + 1;
            const qint64 height = SquareOf(place.bottom(), FTop) - SquareOf(place.top(), FTop) + 1;
            if (width * height > MostSquaresOfLabel) {
                FLarge.append(index);
                continue;
            }
            mapped.append(index);
            ForEachSquare(place, [&](qint64 square) { ++counts[square + 1]; });
        }
        std::partial_sum(counts.begin(), counts.end(), counts.begin());
        FStarts = counts;
        FIndexes.resize(FStarts.last());
        for (const int index : std::as_const(mapped))
            ForEachSquare(places[index], [&](qint64 square) { FIndexes[counts[square]++] = index; });
    }

    /// The first label in component order that holds the point, or null.
    const QLabel* At(QPoint probe) const
    {
        const QList<QRect>& places = FLabels.Places;
        auto first = static_cast<int>(places.size());
        if (probe.x() >= FLeft && probe.x() <= FRight && probe.y() >= FTop && probe.y() <= FBottom) {
            const qint64 square = SquareOf(probe.y(), FTop) * FColumns + SquareOf(probe.x(), FLeft);
            for (qint64 i = FStarts[square]; i < FStarts[square + 1]; ++i) {
                if (places[FIndexes[i]].contains(probe)) {
                    first = FIndexes[i];
                    break;
                }
            }
        }
        for (const int index : FLarge) {
            if (index >= first)
                break;
            if (places[index].contains(probe))
                first = index;
        }
        return first < places.size() ? FLabels.Widgets[first] : nullptr;
    }

private:
    /// A label larger than this many squares, such as a background, is looked at for every field.
    static constexpr qint64 MostSquaresOfLabel = 256;

    qint64 SquareOf(qint64 coordinate, qint64 origin) const { return (coordinate - origin) / FSide; }
    qint64 SquareCount() const { return (SquareOf(FRight, FLeft) + 1) * (SquareOf(FBottom, FTop) + 1); }

    template <class Visit>
    void ForEachSquare(const QRect& place, Visit visit) const
    {
        for (qint64 y = SquareOf(place.top(), FTop); y <= SquareOf(place.bottom(), FTop); ++y) {
            for (qint64 x = SquareOf(place.left(), FLeft); x <= SquareOf(place.right(), FLeft); ++x)
                visit(y * FColumns + x);
        }
    }

    Labels FLabels;
    /// The squares are counted from the top left of all labels, row by row.
    qint64 FLeft = std::numeric_limits<int>::max();
    qint64 FTop = std::numeric_limits<int>::max();
    qint64 FRight = std::numeric_limits<int>::min();
    qint64 FBottom = std::numeric_limits<int>::min();
    qint64 FSide = 64;
    qint64 FColumns = 0;
    /// The labels of square s are FIndexes[FStarts[s]] up to, not including, FIndexes[FStarts[s + 1]].
    QList<int> FStarts;
    QList<int> FIndexes;
    QList<int> FLarge;
};

/// Writes "KEY=LabelName" to the form's memo for each field that has a key and a label beside it. The memo
/// is looked for only once a field has a key, since the search walks the whole form, and the labels only
/// when there is a memo. The names of the labels are taken in batches, as the walk takes the fields. The
/// lines go into the memo at once: a memo lays out its text anew for each line added to it.
void Report(const FieldRows& rows, const QList<Field>& fields, const QWidget* form, Walk& walk,
            std::optional<Labels> labels)
{
    QList<const Field*> keyed;
    keyed.reserve(fields.size());
    for (const QList<int>& row : rows) {
        for (const int index : row) {
            if (fields[index].KeyLength > 0)
                keyed.append(&fields[index]);
        }
    }
    if (keyed.isEmpty())
        return;
    QPlainTextEdit* log = walk.Log(form);
    if (!log)
        return;
    if (labels)
        walk.CompleteLabels(*labels);
    else
        walk.CollectLabels(form, labels.emplace());
    const LabelMap map(*std::move(labels));

    constexpr qsizetype Batch = 32;
    std::array<const QLabel*, Batch> found;
    std::array<QString, Batch> names;
    QString text;
    for (qsizetype start = 0; start < keyed.size(); start += Batch) {
        const qsizetype count = std::min(Batch, keyed.size() - start);
        for (qsizetype i = 0; i < count; ++i)
            found[i] = map.At(keyed[start + i]->Probe);
        for (qsizetype i = 0; i < count; ++i)
            names[i] = found[i] ? found[i]->objectName() : QString();
        for (qsizetype i = 0; i < count; ++i) {
            if (!found[i])
                continue;
            if (!text.isEmpty())
                text += u'\n';
            text += walk.KeyOf(*keyed[start + i]);
            text += u'=';
            text += names[i];
        }
    }
    if (!text.isEmpty())
        log->appendPlainText(text);
}

Block Chain(QWidget* container, QPoint labelOffset)
{
    const QWidget* form = OwnerOf(container);
    Walk walk(form, labelOffset);
    QList<Field> fields;
    QList<QRect> places;
    // Chaining the whole form, the walk takes its labels on the way, for the report.
    std::optional<Labels> labels;
    walk.CollectFields(form, container, fields, places, container == form ? &labels.emplace() : nullptr);

    const FieldRows rows = RowsOf(places);
    const QList<Neighbours> neighbours = NeighboursOf(rows);
    // As in the walk, a batch of fields is fetched before any of them is linked.
    constexpr qsizetype Batch = 32;
    for (qsizetype start = 0; start < fields.size(); start += Batch) {
        const qsizetype end = std::min(start + Batch, fields.size());
        for (qsizetype index = start; index < end; ++index)
            Fetch(fields[index].Member);
        for (qsizetype index = start; index < end; ++index) {
            ChainedControl& member = *fields[index].Member;
            member.SetmvRight(fields[neighbours[index].Right].Widget);
            member.SetmvLeft(fields[neighbours[index].Left].Widget);
            member.SetmvDown(fields[neighbours[index].Down].Widget);
            member.SetmvUp(fields[neighbours[index].Up].Widget);
        }
    }

    Report(rows, fields, form, walk, std::move(labels));

    Block block;
    block.reserve(rows.size());
    for (const QList<int>& row : rows) {
        QList<QWidget*>& widgets = block.emplaceBack();
        widgets.reserve(row.size());
        for (const int index : row)
            widgets.append(fields[index].Widget);
    }
    return block;
}

void LinkBack(const Block& block, const Block& previous)
{
    Member(block.first().first()).SetmvLeft(previous.last().last());
    for (QWidget* field : block.first())
        Member(field).SetmvUp(previous.last().first());
}

void LinkOn(const Block& block, const Block& next)
{
    Member(block.last().last()).SetmvRight(next.first().first());
    for (QWidget* field : block.last())
        Member(field).SetmvDown(next.first().first());
}

} // namespace

QWidget* SetMvChain(QWidget* container, int labelDX, int labelDY)
{
    const Block block = container ? Chain(container, {-labelDX, labelDY}) : Block();
    return block.isEmpty() ? nullptr : block.last().last();
}

QWidget* SetMvChains(QStringList& names, QWidget* form, int /*labelDX*/, int /*labelDY*/)
{
    if (!form)
        return nullptr;
    const QString trimmed = Trim(names.join(u'\n'));
    names = trimmed.isEmpty() ? QStringList() : trimmed.split(u'\n');

    QPlainTextEdit* log = LogOf(form);
    QList<Block> blocks;
    for (const QString& name : std::as_const(names)) {
        if (log)
            log->appendPlainText(u'[' + name + u']');
        auto* container = qobject_cast<QWidget*>(FindComponent(form, name));
        blocks.append(container ? Chain(container, BlockLabelOffset) : Block());
        if (log)
            log->appendPlainText({});
    }

    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const Block& previous = blocks[(i + blocks.size() - 1) % blocks.size()];
        const Block& next = blocks[(i + 1) % blocks.size()];
        if (!blocks[i].isEmpty() && !previous.isEmpty())
            LinkBack(blocks[i], previous);
        if (!blocks[i].isEmpty() && !next.isEmpty())
            LinkOn(blocks[i], next);
    }
    return blocks.isEmpty() || blocks.first().isEmpty() ? nullptr : blocks.first().first().first();
}

} // namespace Kivaro
