#include "Gallery.h"

#include "Pages.h"

#include <QTabWidget>

void AddGalleryPages(QTabWidget& tabs)
{
    tabs.addTab(DirTreePage(), "フォルダー");
}
