#include "mainwindow/LogoStrip.h"

#include "artwork/Artwork.h"
#include "core/Units.h"
#include "mainwindow/Author.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

namespace {
constexpr int LogoStep = 7;

PictureBox* pictureBox(QWidget* parent, const char* name, const QRect& geometry, const QColor& back,
                       const QImage& picture) {
    auto* box = placeControl<PictureBox>(parent, name, geometry);
    box->setBackColor(back);
    box->setPicture(picture);
    return box;
}
} // namespace

LogoStrip::LogoStrip(QWidget& window) : QObject(&window) {
    const QColor grey(192, 192, 192);
    picLED = pictureBox(&window, "picLED", twipsRect(150, 90, 8460, 1050), QColor(255, 0, 0),
                        artwork::logoStrip());
    picLumo =
        pictureBox(picLED, "picLumo", twipsRect(-30, 105, 4410, 840), grey, artwork::movingLogo());
    picLogo = pictureBox(&window, "picLogo", twipsRect(1620, 6120, 5655, 600), grey,
                         artwork::makersLogo());
    connect(picLogo, &PictureBox::mouseUp, this, &LogoStrip::picLogo_MouseUp);
}

void LogoStrip::tmrLumo_Timer() {
    const int left = picLumo->x();
    if (left <= -picLumo->width())
        LogoDirection = false;
    if (left > picLED->width() && !LogoDirection)
        LogoDirection = true;
    else
        picLumo->move(left + (LogoDirection ? -LogoStep : LogoStep), picLumo->y());
    emit ticked();
}

void LogoStrip::setDisplay(bool on) {
    picLED->setVisible(on);
    if (on)
        picLumo->setVisible(true);
}

void LogoStrip::picLogo_MouseUp(int Button, int Shift, double, double) {
    if (Button == 2 && Shift == 1)
        ShowAuthor();
}
