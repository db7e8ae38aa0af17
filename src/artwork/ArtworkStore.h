#pragma once

#include <QtGlobal>

// The pictures as the program carries them. The build draws each one once
// (tools/artwork-store, with the drawings of ArtworkDraw.h) and writes its
// pixels into a source file of the artwork library; the catalogue hands them
// out from there, so the program draws none of its pictures itself.
namespace artwork::store {

// One slot per picture, in the order they are stored; numbered families
// take consecutive slots.
enum Slot : int {
    Toolbar = 0, // toolbar images 1..7
    LogoStrip = Toolbar + 7,
    MovingLogo,
    MakersLogo,
    ProductLogo,
    ControlPad,
    Pressed,                    // function codes 1..11
    EntryIcon = Pressed + 11,   // function codes 1..11
    LedSprite = EntryIcon + 11, // frames 1..8
    LedMask = LedSprite + 8,    // frames 1..8
    OpenFolder = LedMask + 8,
    MainWindowIcon,
    SplashIcon,
    PictureButtonIcon,
    MoveArrows,              // grey up, grey down, green up, green down
    Splash = MoveArrows + 4, // 0..5
    About = Splash + 6,
    SlotCount
};

struct Picture {
    int width;
    int height;
    int format; // a QImage::Format
    int bytesPerLine;
    qsizetype offset; // into pixels, a multiple of 16
};

// Written by the build.
extern const Picture pictures[SlotCount];
extern const unsigned char pixels[];

} // namespace artwork::store
