/*
 * Turns a slot number of the store into a fresh drawing of its picture. Slots inside a family are
 * recognised by range and turned back into the family's own number; the rest are matched one by
 * one.
 */
#include "artwork/ArtworkDraw.h"
#include "artwork/ArtworkStore.h"

namespace artwork::draw {

QImage storedPicture(int slot) {
    using namespace store;
    // The reverse of the catalogue's numbering from 1: slot Toolbar + 2 draws image 3.
    if (slot >= Toolbar && slot < LogoStrip)
        return toolbarImage(slot - Toolbar + 1);
    if (slot >= Pressed && slot < EntryIcon)
        return pressedImage(slot - Pressed + 1);
    if (slot >= EntryIcon && slot < LedSprite)
        return entryIcon(slot - EntryIcon + 1);
    if (slot >= LedSprite && slot < LedMask)
        return ledSprite(slot - LedSprite + 1);
    if (slot >= LedMask && slot < OpenFolder)
        return ledMask(slot - LedMask + 1);
    // The draw:: is needed: the argument's type would also bring in artwork::moveArrow, and the
    // call would be ambiguous.
    if (slot >= MoveArrows && slot < Splash)
        return draw::moveArrow(MoveArrow(slot - MoveArrows));
    if (slot >= Splash && slot < About)
        return splashPicture(slot - Splash);
    switch (slot) {
    case LogoStrip:
        return logoStrip();
    case MovingLogo:
        return movingLogo();
    case MakersLogo:
        return makersLogo();
    case ProductLogo:
        return productLogo();
    case ControlPad:
        return controlPadPressed(0);
    case OpenFolder:
        return openFolder();
    case MainWindowIcon:
        return mainWindowIcon();
    case SplashIcon:
        return splashIcon();
    case PictureButtonIcon:
        return pictureButtonIcon();
    case About:
        return aboutPicture();
    default:
        // A slot that matches nothing gives a null image.
        return {};
    }
}

} // namespace artwork::draw
