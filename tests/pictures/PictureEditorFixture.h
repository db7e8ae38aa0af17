#pragma once

#include "mainwindow/FrmMain.h"
#include "pictures/PictureEditor.h"
#include "pictures/PictureGridBox.h"
#include "platform/ThreeD.h"
#include "support/TestProgram.h"

#include <memory>

// A main window with the picture editor's panel shown and an empty grid drawn.
class PictureEditorTest : public TestProgram {
protected:
    void SetUp() override;
    void TearDown() override;

    // The grid as the editor's commands leave it before a load.
    void freshGrid();
    bool drawnLit(int column, int row) const;
    QPoint cellCentre(int column, int row) const;
    // A real press and release of the mouse button on a pixel of the grid.
    void press(QPoint pixel, Qt::MouseButton button = Qt::LeftButton);
    void writeLibrary(const char* latin1) const;

    std::unique_ptr<FrmMain> frm;
    PictureEditor* editor = nullptr;
    PictureGridBox* box = nullptr;
};
