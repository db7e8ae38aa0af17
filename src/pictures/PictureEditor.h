#pragma once

#include <QObject>

class FrmMain;
class QWidget;

// The picture editor on the "Main" tab: the 16 by 16 LED grid, the name box
// and the commands that keep pictures in the picture library.
class PictureEditor : public QObject {
    Q_OBJECT
public:
    PictureEditor(FrmMain& frm, QWidget* page);

    // The grid was clicked since its picture was loaded, saved or cleared.
    bool PictureChanged = false;

    // Sets the edited cells dark; draws nothing.
    void ClearPictureGrid();

private:
    FrmMain& frm;
};
