#pragma once

class QTabWidget;

/// Adds one tab for each family of components, showing what the order form does not.
void AddGalleryPages(QTabWidget& tabs);
