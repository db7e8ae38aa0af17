#include "pictures/PictureEditor.h"

#include "mainwindow/FrmMain.h"

PictureEditor::PictureEditor(FrmMain& frm, QWidget* page) : QObject(page), frm(frm) {}

void PictureEditor::ClearPictureGrid() {}
