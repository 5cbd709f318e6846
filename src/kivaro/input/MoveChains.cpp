#include <kivaro/input/MoveChains.h>

#include <kivaro/input/TSComboBox.h>
#include <kivaro/input/TSEdit.h>
#include <kivaro/input/logic/ChainOrder.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/Text.h>

#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>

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

QPlainTextEdit* LogOf(const QWidget* form)
{
    return qobject_cast<QPlainTextEdit*>(FindComponent(form, QStringLiteral("MemLog")));
}

/// The showing edits and combo boxes inside a container, in component order, and where each lies in it.
struct Fields {
    QList<QWidget*> Widgets;
    QList<QRect> Places;
};

/// Collects the fields inside `container` from `parent` down, in one walk. With thousands of fields the form
/// no longer fits the processor's caches, and each further walk costs as much as the chaining itself. An edit
/// or a combo box holds no components, so the walk does not go into one.
void CollectFields(const QWidget* container, const QWidget* parent, Fields& fields)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (!qobject_cast<TSEdit*>(widget) && !qobject_cast<TSComboBox*>(widget)) {
            CollectFields(container, widget, fields);
        } else if (IsControlShowing(widget, false)) {
            fields.Widgets.append(widget);
            fields.Places.append({widget->mapTo(container, QPoint()), widget->size()});
        }
    }
}

/// The labels of a form by where they lie on the screen, so that the label beside each of thousands of
/// fields is found without looking at every label: the screen is cut into squares, and each square lists
/// the labels that reach into it, in component order.
class LabelMap
{
public:
    explicit LabelMap(const QWidget* form)
    {
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            // Both edges belong to a label.
            const QRect place(label->mapToGlobal(QPoint()), label->size() + QSize(1, 1));
            const int index = static_cast<int>(FPlaces.size());
            FPlaces.append({place, label});
            const QRect squares(SquareOf(place.topLeft()), SquareOf(place.bottomRight()));
            if (static_cast<qint64>(squares.width()) * squares.height() > MostSquares) {
                FLarge.append(index);
                continue;
            }
            for (int y = squares.top(); y <= squares.bottom(); ++y) {
                for (int x = squares.left(); x <= squares.right(); ++x)
                    FSquares[{x, y}].append(index);
            }
        }
    }

    /// The first label in component order that holds the point, or null.
    const QLabel* At(QPoint probe) const
    {
        const QPoint square = SquareOf(probe);
        int first = static_cast<int>(FPlaces.size());
        const auto look = [&](const QList<int>& candidates) {
            for (const int index : candidates) {
                if (index < first && FPlaces[index].first.contains(probe))
                    first = index;
            }
        };
        look(FSquares.value({square.x(), square.y()}));
        look(FLarge);
        return first < FPlaces.size() ? FPlaces[first].second : nullptr;
    }

private:
    static constexpr int Side = 64;
    /// A label larger than this many squares, such as a background, is looked at for every field.
    static constexpr qint64 MostSquares = 256;

    static int SquareOf(int coordinate)
    {
        return coordinate >= 0 ? coordinate / Side : (coordinate + 1) / Side - 1;
    }
    static QPoint SquareOf(QPoint point) { return {SquareOf(point.x()), SquareOf(point.y())}; }

    QList<std::pair<QRect, const QLabel*>> FPlaces;
    QHash<std::pair<int, int>, QList<int>> FSquares;
    QList<int> FLarge;
};

/// Writes "KEY=LabelName" to the form's memo for each field that has a key and a label beside it. The memo
/// and the labels are looked for only once a field has a key, since each search walks the whole form. The
/// lines go into the memo at once: a memo lays out its text anew for each line added to it.
void Report(const Block& block, const QWidget* form, QPoint labelOffset)
{
    std::optional<QPlainTextEdit*> log;
    std::optional<LabelMap> labels;
    QStringList lines;
    for (const QList<QWidget*>& row : block) {
        for (const QWidget* field : row) {
            const auto* edit = qobject_cast<const TSEdit*>(field);
            const QString key = Trim(edit ? edit->FieldName() : field->toolTip());
            if (key.isEmpty())
                continue;
            if (!log) {
                log = LogOf(form);
                if (*log)
                    labels.emplace(form);
            }
            if (!*log)
                return;
            if (const QLabel* label = labels->At(field->mapToGlobal(labelOffset)))
                lines.append(ToHalfWidth(key) + u'=' + label->objectName());
        }
    }
    if (!lines.isEmpty())
        (*log)->appendPlainText(lines.join(u'\n'));
}

Block Chain(QWidget* container, QPoint labelOffset)
{
    Fields collected;
    CollectFields(container, container, collected);
    const QList<QWidget*>& fields = collected.Widgets;

    const FieldRows rows = RowsOf(collected.Places);
    const QList<Neighbours> neighbours = NeighboursOf(rows);
    Block block;
    for (const QList<int>& row : rows) {
        block.emplaceBack();
        for (const int index : row) {
            ChainedControl& member = Member(fields[index]);
            member.SetmvRight(fields[neighbours[index].Right]);
            member.SetmvLeft(fields[neighbours[index].Left]);
            member.SetmvDown(fields[neighbours[index].Down]);
            member.SetmvUp(fields[neighbours[index].Up]);
            block.last().append(fields[index]);
        }
    }

    Report(block, OwnerOf(container), labelOffset);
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
