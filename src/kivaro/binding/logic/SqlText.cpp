#include <kivaro/binding/logic/SqlText.h>

#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/Text.h>

#include <QHash>

namespace Kivaro {

namespace {

/// Pads that take up at least `width`.
QString Padding(int width, QChar pad)
{
    const int each = HalfWidthLengthOfUnits(QStringView(&pad, 1));
    return QString(qMax(0, (width + each - 1) / each), pad);
}

/// Cells separated by commas, on as many lines as they need.
class CellRow
{
public:
    /// The width of the open line once it has the comma for another cell.
    int WidthBeforeNext() const { return FOpenWidth + (FEmpty ? 0 : 1); }

    void Add(const QString& cell, bool endsLine)
    {
        FOpenWidth = endsLine ? 0 : WidthBeforeNext() + HalfWidthLengthOfUnits(cell);
        if (!std::exchange(FEmpty, false))
            FOpen += u',';
        FOpen += cell;
        if (endsLine)
            FLines.append(std::exchange(FOpen, {}));
    }

    QStringList Lines() const { return FOpen.isEmpty() ? FLines : FLines + QStringList{FOpen}; }

private:
    QStringList FLines;
    QString FOpen;
    int FOpenWidth = 0;
    bool FEmpty = true;
};

QString NameOf(const QString& line)
{
    return line.left(qMax<qsizetype>(line.indexOf(u'='), 0));
}

bool EndsLine(const CellRow& row, int cellWidth, int width)
{
    return cellWidth + row.WidthBeforeNext() >= width;
}

QString TextOf(const QStringList& lines)
{
    return lines.join(u"\r\n") + QStringLiteral("\r\n");
}

QString Bracketed(QStringList lines, const QString& opening, const QString& indent)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        lines[i].prepend(i == 0 ? opening : indent);
    lines.last() += u')';
    return TextOf(lines);
}

QString FormatInsert(const QStringList& list, const QString& table, int width, const QString& indent)
{
    CellRow columns;
    CellRow values;
    QHash<QString, QString> firstValues;
    for (const QString& line : list) {
        const QString name = NameOf(line);
        const QString value = firstValues.value(name.toUpper(), line.sliced(name.size() + 1));
        firstValues.insert(name.toUpper(), value);

        const int cellWidth = qMax(HalfWidthLengthOfUnits(name), HalfWidthLengthOfUnits(value));
        const bool endsLine = EndsLine(columns, cellWidth, width);
        const bool flushLeft = value.contains(u'\'') || width == 0;
        columns.Add(width > 0 ? AlignCenterText(name, cellWidth) : AlignLeftText(name, cellWidth), endsLine);
        values.Add(flushLeft ? AlignLeftText(value, cellWidth) : AlignRightText(value, cellWidth), endsLine);
    }

    const bool tabbed = !indent.isEmpty();
    const QString heading = table.isEmpty() ? QString() : TextOf({QStringLiteral("insert into ") + table});
    return heading +
           Bracketed(columns.Lines(), tabbed ? QStringLiteral("\t(") : QStringLiteral("      ("), indent) +
           TextOf({Bracketed(values.Lines(), tabbed ? QStringLiteral("values\t(") : QStringLiteral("values("),
                             indent)});
}

QString FormatUpdate(const QStringList& list, const QString& table, int width, const QString& indent)
{
    CellRow assignments;
    for (const QString& line : list)
        assignments.Add(line, EndsLine(assignments, HalfWidthLengthOfUnits(line), width));

    QStringList lines = assignments.Lines();
    if (!indent.isEmpty() && lines.size() > 1)
        lines.first().prepend(u' '); // in the place of the comma that the other lines start with
    for (QString& line : lines)
        line.prepend(indent);
    if (!table.isEmpty())
        lines.prepend(
            QStringLiteral("update%1%2 set").arg(indent.isEmpty() ? QStringLiteral(" ") : indent, table));
    return TextOf(lines);
}

} // namespace

QString TrimFull(const QString& text)
{
    const auto isSpace = [](QChar c) { return c <= u' ' || c == u'\u3000'; };
    QStringView trimmed = text;
    while (!trimmed.isEmpty() && isSpace(trimmed.front()))
        trimmed = trimmed.sliced(1);
    while (!trimmed.isEmpty() && isSpace(trimmed.back()))
        trimmed.chop(1);
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

QString AlignLeftText(QStringView text, int width, QChar pad)
{
    const QString trimmed = Platform::TrimmedView(text).toString();
    return trimmed + Padding(width - HalfWidthLengthOfUnits(trimmed), pad);
}

QString AlignCenterText(QStringView text, int width, QChar pad)
{
    const QString trimmed = Platform::TrimmedView(text).toString();
    const QString left = Padding((width - HalfWidthLengthOfUnits(trimmed)) / 2, pad) + trimmed;
    return left + Padding(width - HalfWidthLengthOfUnits(left), pad);
}

QString AlignRightText(QStringView text, int width, QChar pad)
{
    const QString trimmed = Platform::TrimmedView(text).toString();
    return Padding(width - HalfWidthLengthOfUnits(trimmed), pad) + trimmed;
}

QString FormatSQLText(const QStringList& list, bool isInsert, const QString& tableName, int width,
                      const QString& indent)
{
    QStringList named = list;
    named.removeIf([](const QString& line) { return NameOf(line).isEmpty(); });
    if (named.isEmpty())
        return {};
    return (isInsert ? FormatInsert : FormatUpdate)(named, TrimFull(tableName), width, indent);
}

} // namespace Kivaro
