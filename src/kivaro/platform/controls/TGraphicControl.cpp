#include <kivaro/platform/controls/TGraphicControl.h>

#include <kivaro/platform/Services.h>

#include <QPainter>

namespace Kivaro::Platform {

TGraphicControl::TGraphicControl(QWidget* parent) : Hosted(parent)
{
    setMouseTracking(true);
}

void TGraphicControl::paintEvent(QPaintEvent* /*event*/)
{
    GuardedPaint([this] {
        QPainter painter(this);
        Paint(painter);
    });
}

} // namespace Kivaro::Platform

#include "moc_TGraphicControl.cpp"
