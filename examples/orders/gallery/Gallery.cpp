#include "Gallery.h"

#include "Pages.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct Page {
    const char* Title;
    QWidget* (*Make)();
};

const Page Pages[] = {
    {"バーコード", BarcodePage},    {"ボタン", ButtonPage}, {"フォルダー", DirTreePage},
    {"ラベルとパネル", LabelsPage}, {"図形", ShapesPage},
};

} // namespace

// A page is made when it is first shown, so that the order form, which the clerk came for, appears at
// once. The window then grows where the new page needs more room than it has.
void AddGalleryPages(QTabWidget& tabs)
{
    const int first = tabs.count();
    for (const Page& page : Pages) {
        auto* holder = new QWidget;
        (new QVBoxLayout(holder))->setContentsMargins({});
        tabs.addTab(holder, page.Title);
    }
    QObject::connect(&tabs, &QTabWidget::currentChanged, &tabs, [&tabs, first](int index) {
        const int page = index - first;
        QWidget* holder = tabs.widget(index);
        if (page < 0 || page >= static_cast<int>(std::size(Pages)) || !holder->layout()->isEmpty())
            return;
        QWidget* made = Pages[page].Make();
        holder->layout()->addWidget(made);
        made->show();
        tabs.setMinimumSize(tabs.minimumSize().expandedTo(tabs.minimumSizeHint()));
    });
}
