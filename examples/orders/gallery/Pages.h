#pragma once

class QWidget;

// The gallery pages. Each function returns a new page that has no parent yet.

QWidget* BarcodePage();
QWidget* ButtonPage();
QWidget* DirTreePage();
QWidget* LabelsPage();
QWidget* ShapesPage();
