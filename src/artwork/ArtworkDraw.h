#pragma once

#include "artwork/Artwork.h"

// The drawing of every picture of the catalogue (Artwork.h), at its exact
// pixel size. Only the build and the tests draw: the build stores what these
// draw (ArtworkStore.h), the tests check the store against a fresh drawing.
namespace artwork::draw {

QImage toolbarImage(int index);
QImage logoStrip();
QImage movingLogo();
QImage makersLogo();
QImage productLogo();

// The pad with one button (code 1..11) drawn pressed; 0 draws none pressed.
QImage controlPadPressed(int pressedCode);
QImage pressedImage(int code);
// Button code alone on a transparent pad-sized image.
QImage padButton(int code, bool pressed);
QImage entryIcon(int code);

QImage ledSprite(int frame);
QImage ledMask(int frame);

QImage openFolder();
QImage mainWindowIcon();
QImage splashIcon();
QImage pictureButtonIcon();
QImage moveArrow(MoveArrow arrow);
QImage splashPicture(int index);
QImage aboutPicture();

// The picture of one slot of the store (store::Slot).
QImage storedPicture(int slot);

} // namespace artwork::draw
