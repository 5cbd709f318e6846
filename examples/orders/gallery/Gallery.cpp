#include "Gallery.h"

#include "Pages.h"

#include <QTabWidget>

void AddGalleryPages(QTabWidget& tabs)
{
    tabs.addTab(BarcodePage(), "バーコード");
    tabs.addTab(ButtonPage(), "ボタン");
    tabs.addTab(DirTreePage(), "フォルダー");
    tabs.addTab(LabelsPage(), "ラベルとパネル");
    tabs.addTab(ShapesPage(), "図形");
}
