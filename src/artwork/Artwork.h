#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// Every picture the program shows, at its exact pixel size: drawn in code
// when the program is built (ArtworkDraw.h) and carried ready-made
// (ArtworkStore.h). A number outside a numbered family's range gives a null
// image.
namespace artwork {

// The toolbar's image list, images 1 to 7, 32 by 32, black as mask colour:
// 1 a film camera, 2 a sheet of paper, 3 an opened tin, 4 a life buoy,
// 5 an arrow pointing down to the word HTML, 6 a question mark,
// 7 a door under an exit sign.
QImage toolbarImage(int index);

QImage logoStrip();   // 566 x 70: grey LED dots, black band 127..439 x 7..62
QImage movingLogo();  // 294 x 56: the product's name in red LEDs
QImage makersLogo();  // 377 x 40
QImage productLogo(); // 350 x 88: the product's logo with the maker's name

QImage controlPad();           // 154 x 154: the eleven function buttons
QImage pressedImage(int code); // function code 1..11, sized as its pressed box
// Pad pixels in which a press selects the button (bounds inclusive).
QRect padButtonRect(int code);
// Where the pressed image of button code lies on the pad, in pad pixels.
QRect pressedImageRect(int code);
QImage entryIcon(int code); // 14 x 14, function code 1..11, light grey mask

QImage ledSprite(int frame); // 35 x 56, frames 1..8 of the LED sample
QImage ledMask(int frame);   // 35 x 56, light grey where the sprite is transparent

QImage openFolder();        // 22 x 19
QImage mainWindowIcon();    // 32 x 32
QImage splashIcon();        // 32 x 32
QImage pictureButtonIcon(); // 32 x 32

enum class MoveArrow { GreyUp, GreyDown, GreenUp, GreenDown };
QImage moveArrow(MoveArrow arrow);          // fits inside its button
QSize moveArrowButtonSize(MoveArrow arrow); // the button's size in pixels

QImage splashPicture(int index); // 0..5, sized as the splash window stacks them
QImage aboutPicture();           // 170 x 127

// Every picture with a name, for looking at them all at once.
struct NamedPicture {
    QString name;
    QImage image;
};
QList<NamedPicture> allPictures();

} // namespace artwork
