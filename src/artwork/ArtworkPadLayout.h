#pragma once

#include "artwork/ArtworkPaint.h"

// Where the control pad's buttons stand and what each shows: shared by the
// pad's geometry, which the program asks at run time, and its drawing.
namespace artwork::pad {

constexpr int padSize = 154;
constexpr int twipsPerPixel = 15;

enum class Kind { Scroll, OverScroll, Key };

struct PadButton {
    Kind kind;
    paint::Direction direction;
    int xFrom, xTo, yFrom, yTo; // press area, twips of the pad, inclusive
    int left, top;              // pressed image, twips of the tab page
    int width, height;          // pressed image, pixels
};

using paint::Direction;

// By function code 1..11.
inline constexpr PadButton buttons[] = {
    {Kind::Scroll, Direction::Up, 950, 1380, 15, 255, 735, 465, 78, 37},
    {Kind::OverScroll, Direction::Up, 600, 1695, 285, 525, 675, 480, 78, 37},
    {Kind::Scroll, Direction::Right, 2025, 2280, 930, 1365, 1920, 960, 37, 78},
    {Kind::OverScroll, Direction::Right, 1770, 1995, 585, 1710, 1920, 990, 37, 78},
    {Kind::Scroll, Direction::Down, 950, 1365, 2040, 2295, 705, 2205, 78, 37},
    {Kind::OverScroll, Direction::Down, 600, 1695, 1770, 1995, 765, 2190, 78, 37},
    {Kind::Scroll, Direction::Left, 0, 240, 915, 1365, 165, 1020, 37, 78},
    {Kind::OverScroll, Direction::Left, 300, 510, 585, 1710, 255, 1035, 37, 78},
    {Kind::Key, Direction::Up, 585, 915, 975, 1320, 765, 1455, 26, 26},
    {Kind::Key, Direction::Up, 975, 1290, 975, 1320, 1155, 1425, 26, 26},
    {Kind::Key, Direction::Up, 1365, 1710, 975, 1320, 1545, 1470, 26, 26},
};

// Where the pad itself stands on the tab page, in twips.
constexpr int padLeft = 150, padTop = 465;

inline const PadButton& button(int code) {
    return buttons[code - 1];
}

} // namespace artwork::pad
