/*
 * Answers every picture request with a newly made image of one solid grey, sized for the picture
 * asked for. Where a function takes a number or an arrow, only pressedImage and splashPicture look
 * at it, and only to choose the size.
 */
#include "artwork/Artwork.h"

#include <QColor>

namespace artwork {
namespace {
QImage blank(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    return img;
}
} // namespace

QImage toolbarImage(int) { return blank(32, 32); }
QImage logoStrip() { return blank(566, 70); }
QImage movingLogo() { return blank(294, 56); }
QImage makersLogo() { return blank(377, 40); }
QImage productLogo() { return blank(350, 88); }
QImage controlPad() { return blank(154, 154); }
QImage pressedImage(int code) {
    // Codes 3, 4, 7 and 8 are upright and 1, 2, 5 and 6 lie flat: 7 gives 37 by 78, 5 gives 78 by
    // 37.
    if (code >= 1 && code <= 8)
        return (code == 3 || code == 4 || code == 7 || code == 8) ? blank(37, 78) : blank(78, 37);
    return blank(26, 26);
}
QImage entryIcon(int) { return blank(14, 14); }
QImage ledSprite(int) { return blank(35, 56); }
QImage ledMask(int) { return blank(35, 56); }
QImage openFolder() { return blank(22, 19); }
QImage mainWindowIcon() { return blank(32, 32); }
QImage splashIcon() { return blank(32, 32); }
QImage pictureButtonIcon() { return blank(32, 32); }
QImage moveArrow(MoveArrow) { return blank(20, 18); }
QImage splashPicture(int index) {
    switch (index) {
    case 1: return blank(350, 160);
    case 2: return blank(45, 47);
    case 3: return blank(145, 138);
    case 4: return blank(149, 141);
    // Index 0 lands here too.
    default: return blank(350, 233);
    }
}
QImage aboutPicture() { return blank(170, 127); }

} // namespace artwork
