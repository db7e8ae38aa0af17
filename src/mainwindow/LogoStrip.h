#pragma once

#include <QObject>

class FrmMain;
class PictureBox;

// The strip at the top of the main window, where the product's name slides to
// and fro behind the toolbar, and the maker's logo at the bottom.
class LogoStrip : public QObject {
    Q_OBJECT
public:
    explicit LogoStrip(FrmMain& frm);

    PictureBox* picLED = nullptr;
    PictureBox* picLumo = nullptr;
    PictureBox* picLogo = nullptr;

    // False while the logo moves right, true while it moves left.
    bool LogoDirection = false;

    // One step of the moving logo; also keeps Paste off while nothing is held.
    void tmrLumo_Timer();
    // The right button released with Shift alone opens the about box.
    void picLogo_MouseUp(int Button, int Shift, double X, double Y);

private:
    FrmMain& frm;
};
