#include "mainwindow/LogoStrip.h"

#include "artwork/Artwork.h"
#include "core/Units.h"
#include "mainwindow/Author.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"

#include <QRegion>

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
        moveLogo(left + (LogoDirection ? -LogoStep : LogoStep));
    emit ticked();
}

// A widget moved in plain sight has its old and new places repainted with
// all that stands in front of them: at every step, the toolbar's buttons.
// Moved with its updates off, the logo is repainted as an update instead,
// which leaves out what opaque widgets in front of it hide; the strip's mask
// (setCoveredArea) leaves the same out of the place the logo leaves.
void LogoStrip::moveLogo(int left) {
    picLumo->setUpdatesEnabled(false);
    picLumo->move(left, picLumo->y());
    picLumo->setUpdatesEnabled(true);
}

void LogoStrip::setDisplay(bool on) {
    picLED->setVisible(on);
    if (on)
        picLumo->setVisible(true);
}

void LogoStrip::setCoveredArea(const QRegion& covered) {
    const QRegion whole(picLED->rect());
    const QRegion shown = whole - covered.translated(-picLED->pos());
    if (shown == whole)
        picLED->clearMask();
    else
        picLED->setMask(shown);
}

void LogoStrip::picLogo_MouseUp(int Button, int Shift, double, double) {
    if (Button == 2 && Shift == 1)
        ShowAuthor();
}
