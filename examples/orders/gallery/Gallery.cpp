#include "Gallery.h"

#include "Pages.h"

#include <QTabWidget>

void AddGalleryPages(QTabWidget& tabs)
{
    tabs.addTab(ButtonPage(), "ボタン");
    tabs.addTab(DirTreePage(), "フォルダー");
}
