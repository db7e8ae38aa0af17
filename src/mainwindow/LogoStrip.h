#pragma once

#include <QObject>

class PictureBox;
class QRegion;
class QWidget;

// The strip at the top of the main window, where the product's name slides to
// and fro behind the toolbar, and the maker's logo at the bottom.
class LogoStrip : public QObject {
    Q_OBJECT
public:
    explicit LogoStrip(QWidget& window);

    PictureBox* picLED = nullptr;
    PictureBox* picLumo = nullptr;
    PictureBox* picLogo = nullptr;

    // False while the logo moves right, true while it moves left.
    bool LogoDirection = false;

    // One step of the moving logo, then ticked.
    void tmrLumo_Timer();
    // The strip shown or hidden, as the Preferences tab switches it.
    void setDisplay(bool on);
    // What opaque controls in front of the strip hide of it, in the window's
    // coordinates: the strip leaves it out of what it paints.
    void setCoveredArea(const QRegion& covered);
    // The right button released with Shift alone opens the about box.
    void picLogo_MouseUp(int Button, int Shift, double X, double Y);

signals:
    // After each step: the main window keeps Paste off then while nothing is held.
    void ticked();

private:
    void moveLogo(int left);
};
