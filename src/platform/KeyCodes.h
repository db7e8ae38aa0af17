#pragma once

#include <QKeyEvent>

// The classic key code of a key event (13 Enter, 46 Delete, 65 "A", ...), 0
// for keys that have none.
int classicKeyCode(const QKeyEvent& event);
