/*
 * Chooses the adapter for a control by asking the family factories in turn, where null means "not
 * mine" and the first match wins. A group of several controls bypasses them and becomes one split
 * adapter. The list factory comes last, so its null is also the final answer.
 */
#include <kivaro/binding/adapters/ControlAdapter.h>

#include <kivaro/platform/conversions/Numbers.h>
#include <kivaro/shared/PFault.h>

namespace Kivaro::Binding {

std::unique_ptr<ControlAdapter> CreateAdapter(const TDBFrontEndItem& item, const QList<QWidget*>& group,
                                              int row)
{
    if (group.size() > 1)
        return CreateSplitAdapter(group, item);

    QWidget* control = item.Control();
    if (auto adapter = CreateTextAdapter(control, item))
        return adapter;
    if (auto adapter = CreateGridAdapter(control, item, row))
        return adapter;
    // Buttons go first, because a check-list box is also a list.
    if (auto adapter = CreateButtonAdapter(control, item, group.value(0)))
        return adapter;
    return CreateListAdapter(control, item);
}

void RefuseInvalidText(const TDBFrontEndItem& item, const QString& text)
{
    throw PFault(QStringLiteral("%1の入力値(%2)が正しくありません。").arg(item.FieldName(), text));
}

QString NumberState(const QString& text)
{
    // Grouping commas vanish in `ReadNumber`, so "1,234" and "1234" give the same state. A text
    // that is no number stands for itself.
    const std::optional<Platform::Decimal> number = text.isEmpty() ? Platform::Decimal() : ReadNumber(text);
    return number ? Platform::FloatToStr(*number) : text;
}

} // namespace Kivaro::Binding
