#pragma once

#include <QRect>

#include <cmath>

// Window layouts are designed in twips; the screen has 15 twips to a pixel.
constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(double twips) {
    return static_cast<int>(twips >= 0 ? twips / TwipsPerPixel + 0.5 : twips / TwipsPerPixel - 0.5);
}

constexpr double pixelsToTwips(double pixels) {
    return pixels * TwipsPerPixel;
}

// A design rectangle (Left, Top, Width, Height in twips) in pixels.
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}
