#include <kivaro/grid/CellPainter.h>

#include <kivaro/grid/logic/CellText.h>
#include <kivaro/grid/logic/CellValues.h>
#include <kivaro/platform/canvas/Fills.h>
#include <kivaro/platform/canvas/Fonts.h>
#include <kivaro/platform/conversions/Strings.h>

#include <QPainter>

namespace Kivaro::SDBGrid {

using namespace Platform;

namespace {

constexpr QColor RowDragColor{0x82, 0x85, 0xC6};

} // namespace

void CellPainter::PaintTitle() const
{
    if (Need != daNotFill && Grid.TempGradient())
        FillTitle();
    const QString text = BreakLines(Text(), Grid.WordWrapChar());
    if (Need == daNotText || text.isEmpty())
        return;

    if (UsesTemp())
        UseFont(Grid.TempFontHeight(), Grid.TempFontColor());
    else
        UseFont(Column.FontHeight(), Column.FontColor());
    const TextFormat format{.Alignment = UsesTemp() ? Grid.TempAlign() : Column.TitleAlignment(),
                            .WordBreak = Column.WordWrap()};
    DrawFrom(Rect.Top + SpareHeight(text, format) / 2 + ClampToCanvas(Column.Gap()), text, format);
}

void CellPainter::PaintData() const
{
    if (Need != daNotFill)
        FillData();
    const QString text = Need == daNotText ? QString() : DataText();
    if (text.isEmpty())
        return;

    ChooseDataFont();
    const TextFormat format{.Alignment = Grid.TempAlign(), .WordBreak = true};
    const int spare = SpareHeight(text, format);
    int top = Rect.Top;
    if (Grid.TempLayout() == tlCenter)
        top += spare / 2;
    else if (Grid.TempLayout() == tlBottom && spare > 0)
        top += spare - ClampToCanvas(Column.Gap());
    DrawFrom(top, text, format);
}

bool CellPainter::IsHighlighted() const
{
    return State.testFlag(TSDBGrid::gdSelected) &&
           (Grid.Focused() || Grid.Options().testFlag(TSDBGrid::goDrawFocusSelected));
}

void CellPainter::FillTitle() const
{
    switch (Col < Grid.FixedCols() ? Grid.LeftTopGradientDirection() : TSDBGrid::ltgdVertical) {
    case TSDBGrid::ltgdHorizontal:
        return FillGradient(gdHorizontal);
    case TSDBGrid::ltgdVertical:
        return FillGradient(gdVertical);
    case TSDBGrid::ltgdStartColor:
        return FillRect(*Grid.Canvas(), Area, Grid.TempColor());
    case TSDBGrid::ltgdEndColor:
        return FillRect(*Grid.Canvas(), Area, Grid.TempGradientEndColor());
    case TSDBGrid::ltgdFixedColor:
        return FillRect(*Grid.Canvas(), Area, Grid.FixedColor());
    }
}

void CellPainter::FillData() const
{
    if (State.testFlag(TSDBGrid::gdFixed) && Grid.TempGradient())
        FillGradient(gdHorizontal);
    else
        FillRect(*Grid.Canvas(), Area, DataColor());
}

QColor CellPainter::DataColor() const
{
    if (Dragged)
        return RowDragColor;
    if (UsesTemp())
        return Grid.TempColor();
    if (IsHighlighted())
        return Grid.Focused() ? Grid.SelectedColor() : Grid.TempColor();
    if (State.testFlag(TSDBGrid::gdFixed))
        return Column.CellColor() == clWindow ? Grid.FixedColor() : Column.CellColor();
    const bool secondTone = Grid.TwoTone() && Row % 2 == 0 && Column.CellColor() == Grid.Color();
    return secondTone ? Grid.TwoToneColor() : Grid.TempColor();
}

void CellPainter::FillGradient(TGradientDirection direction) const
{
    QColor start = Grid.TempColor();
    QColor end = Grid.TempGradientEndColor();
    if (Grid.InvertGradient())
        std::swap(start, end);

    TRect first = Area;
    if (Grid.GradientType() == gtDual) {
        TRect second = Area;
        if (direction == gdVertical)
            first.Bottom = second.Top = Area.Top + Area.Height() / 2;
        else
            first.Right = second.Left = Area.Left + Area.Width() / 2;
        GradientFillCanvas(*Grid.Canvas(), end, start, second, direction);
    }
    GradientFillCanvas(*Grid.Canvas(), start, end, first, direction);
}

QString CellPainter::Text() const
{
    if (QString fixed = Trim(Column.FixedText()); !fixed.isEmpty())
        return fixed;
    if (!Grid.TempString().isEmpty())
        return Grid.TempString();
    const QString cell = Grid.Cells(Col, Row);
    return Row < Grid.FixedRows() ? cell : MaskedText(Column.Format(), cell, Eras, Column.Mask());
}

/// `Text` after the rules for zero, the lookup and the line breaks.
QString CellPainter::DataText() const
{
    QString text = Text();
    const bool ownText = Grid.TempString().isEmpty();
    if (ownText && Column.IsNumeric() && !IsHighlighted() && UnformatToFloat(Grid.Cells(Col, Row)) == 0) {
        if (Column.ZeroDisp() && !Column.Stay())
            text = QStringLiteral("0");
        else if (!Column.ZeroDisp() && !Column.Need())
            text.clear();
    }

    const QStringList lookup = Column.Lookup();
    if (ownText && !lookup.isEmpty() && !Grid.Designing()) {
        const int index = UnformatToInt(text);
        return index >= 0 && index < lookup.size() ? BreakLines(lookup[index], Grid.WordWrapChar()) : text;
    }
    return Column.WordWrap() ? BreakLines(text, Grid.WordWrapChar()) : text;
}

void CellPainter::ChooseDataFont() const
{
    const bool highlightText = IsHighlighted() && !(UsesTemp() && Grid.Focused());
    const QColor color = highlightText ? clHighlightText : Grid.TempFontColor();
    if (color == clBlack || IsBlank(Column.FixedText()))
        UseFont(Grid.TempFontHeight(), Grid.TempFontColor());
    else if (UsesTemp())
        UseFont(Grid.TempFontHeight(), color);
    else
        UseFont(Column.FixedFontHeight(),
                State.testFlag(TSDBGrid::gdSelected) ? color : Column.FixedFontColor());
}

void CellPainter::UseFont(int height, const QColor& color) const
{
    // Neighbours mostly share their font, and making one costs more than drawing with it.
    QPainter& painter = *Grid.Canvas();
    if (height >= 0 || painter.font().pixelSize() != -qint64{height})
        painter.setFont(WithFontHeight(Grid.font(), height));
    painter.setPen(color);
}

int CellPainter::SpareHeight(const QString& text, TextFormat format) const
{
    return std::max(Rect.Height() - MeasureText(Grid.Canvas()->font(), text, Rect.Width(), format).height(),
                    0);
}

void CellPainter::DrawFrom(int top, const QString& text, TextFormat format) const
{
    const int inset = Grid.GridLineWidth() + ClampToCanvas(Column.Gap());
    TRect room{Rect.Left, top, Rect.Right, Rect.Bottom};
    if (format.Alignment == taLeftJustify)
        room.Left += inset;
    else if (format.Alignment == taRightJustify)
        room.Right -= inset;
    DrawText(*Grid.Canvas(), text, room, format);
}

} // namespace Kivaro::SDBGrid
