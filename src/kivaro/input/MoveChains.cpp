#include <kivaro/input/MoveChains.h>

#include <kivaro/input/TSComboBox.h>
#include <kivaro/input/TSEdit.h>
#include <kivaro/input/logic/ChainOrder.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/Text.h>

#include <QLabel>
#include <QPlainTextEdit>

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

QList<QWidget*> FieldsInside(const QWidget* container)
{
    QList<QWidget*> fields = ComponentsOf(container);
    fields.removeIf([](QWidget* widget) {
        const bool isField = qobject_cast<TSEdit*>(widget) || qobject_cast<TSComboBox*>(widget);
        return !isField || !IsControlShowing(widget, false);
    });
    return fields;
}

void Report(QPlainTextEdit& log, const Block& block, QWidget* form, QPoint labelOffset)
{
    const auto labels = form->findChildren<QLabel*>();
    for (const QList<QWidget*>& row : block) {
        for (QWidget* field : row) {
            const auto* edit = qobject_cast<TSEdit*>(field);
            const QString key = Trim(edit ? edit->FieldName() : field->toolTip());
            const QPoint probe = field->mapToGlobal(labelOffset);
            const auto label = std::ranges::find_if(labels, [probe](const QLabel* candidate) {
                return candidate->rect().adjusted(0, 0, 1, 1).contains(candidate->mapFromGlobal(probe));
            });
            if (!key.isEmpty() && label != labels.end())
                log.appendPlainText(ToHalfWidth(key) + u'=' + (*label)->objectName());
        }
    }
}

Block Chain(QWidget* container, QPoint labelOffset)
{
    const QList<QWidget*> fields = FieldsInside(container);
    QList<QRect> places;
    for (const QWidget* field : fields)
        places.append({field->mapTo(container, QPoint()), field->size()});

    const FieldRows rows = RowsOf(places);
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

    QWidget* form = OwnerOf(container);
    if (QPlainTextEdit* log = LogOf(form))
        Report(*log, block, form, labelOffset);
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
