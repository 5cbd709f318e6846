#pragma once

#include <kivaro/grid/TSDBGrid.h>
#include <kivaro/platform/canvas/TextDrawing.h>

namespace Kivaro::SDBGrid {

/// Internal. Draws one cell on the grid's canvas, after `OnDrawCellEx` has had its say.
struct CellPainter {
    const TSDBGrid& Grid;
    const TGridColumn& Column;
    const EraTable& Eras;
    int Col;
    int Row;
    Platform::TRect Rect;
    /// What the background covers: `Rect`, or more (`TStringGrid::CellBackground`).
    Platform::TRect Area;
    TSDBGrid::TGridDrawState State;
    TSDrawAction Need;
    bool Dragged;

    void PaintTitle() const;
    void PaintData() const;

private:
    bool UsesTemp() const { return Need == daTemp; }
    bool IsHighlighted() const;

    void FillTitle() const;
    void FillData() const;
    QColor DataColor() const;
    void FillGradient(Platform::TGradientDirection direction) const;

    QString Text() const;
    QString DataText() const;
    void ChooseDataFont() const;
    void UseFont(int height, const QColor& color) const;
    /// What is left of the cell's height around `text`; never negative.
    int SpareHeight(const QString& text, Platform::TextFormat format) const;
    void DrawFrom(int top, const QString& text, Platform::TextFormat format) const;
};

} // namespace Kivaro::SDBGrid
