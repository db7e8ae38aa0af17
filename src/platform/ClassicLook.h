#pragma once

#include <QPalette>

// The look every window of the program shares: the classic grey palette.
QPalette ClassicPalette();

// Gives the whole application the classic style, palette and dialog font, so
// that the main window, its dialogs and the small windows look like one piece.
// Call once after the application object exists, before any window is made.
void ApplyClassicLook();
