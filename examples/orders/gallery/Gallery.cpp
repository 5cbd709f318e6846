#include "Gallery.h"

#include <QTabWidget>

void AddGalleryPages(QTabWidget& /*tabs*/) {}
