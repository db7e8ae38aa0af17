/*
 * Converts the pad layout's twips, fifteen to the pixel, into pixel rectangles measured from the
 * pad's corner and into button sizes in pixels.
 */
#include "artwork/Artwork.h"
#include "artwork/ArtworkPadLayout.h"

namespace artwork {
using namespace pad;

QRect padButtonRect(int code) {
    if (code < 1 || code > 11)
        return {};
    const PadButton& b = button(code);
    // Rounding the near edges up and the far edges down keeps just the pixels whose twip position
    // lies inside the press area: for code 1, 950 to 1380 twips become columns 64 to 92, both
    // included.
    auto up = [](int twips) {
        return (twips + twipsPerPixel - 1) / twipsPerPixel;
    };
    return QRect(QPoint(up(b.xFrom), up(b.yFrom)),
                 QPoint(b.xTo / twipsPerPixel, b.yTo / twipsPerPixel));
}

QRect pressedImageRect(int code) {
    if (code < 1 || code > 11)
        return {};
    const PadButton& b = button(code);
    return QRect((b.left - padLeft) / twipsPerPixel, (b.top - padTop) / twipsPerPixel, b.width,
                 b.height);
}

QSize moveArrowButtonSize(MoveArrow arrow) {
    switch (arrow) {
    case MoveArrow::GreyUp:
        return QSize(360, 345) / twipsPerPixel;
    case MoveArrow::GreyDown:
        return QSize(375, 330) / twipsPerPixel;
    case MoveArrow::GreenUp:
        return QSize(375, 360) / twipsPerPixel;
    case MoveArrow::GreenDown:
        break;
    }
    return QSize(390, 345) / twipsPerPixel;
}

} // namespace artwork
