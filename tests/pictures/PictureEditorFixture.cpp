/*
 * Builds a real main window for each test and lets tests read and click the picture grid by cell,
 * where adding 0.5 lands mid-cell. The editor and box pointers are borrowed from the window, so
 * they dangle once TearDown resets it.
 */
#include "PictureEditorFixture.h"

#include <QComboBox>
#include <QTest>

void PictureEditorTest::SetUp() {
    TestProgram::SetUp();
    frm = std::make_unique<FrmMain>();
    editor = frm->pictures;
    box = editor->picCreatePic;
    frm->show();
    editor->pnlCreatePic->show();
    freshGrid();
}

void PictureEditorTest::TearDown() {
    frm.reset();
    TestProgram::TearDown();
}

// Wipes the drawing first, because ClearPictureGrid resets the stored cells without repainting
// them.
void PictureEditorTest::freshGrid() {
    box->Cls();
    editor->DrawPictureGrid();
    editor->ClearPictureGrid();
}

bool PictureEditorTest::drawnLit(int column, int row) const {
    const auto colour = box->point(column + 0.5, row + 0.5);
    return colour && *colour == QColor(Qt::black);
}

QPoint PictureEditorTest::cellCentre(int column, int row) const {
    return box->pixelAt(column + 0.5, row + 0.5);
}

void PictureEditorTest::press(QPoint pixel, Qt::MouseButton button) {
    QTest::mouseClick(box, button, Qt::NoModifier, pixel);
}

void PictureEditorTest::writeLibrary(const char* latin1) const {
    writeFile(QStringLiteral("font.fnt"), QByteArray(latin1));
}
