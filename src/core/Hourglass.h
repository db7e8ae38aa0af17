#pragma once

// The busy pointer for the whole program: a plain switch, not a count, so one
// HourglassOff ends it however many HourglassOn came before.
void HourglassOn();
void HourglassOff();
bool HourglassIsOn();
