#pragma once

#include <QString>

// The start-up procedure: fixes the settings and help file paths and shows
// the splash window or the main window.
void Main();

// Creates, loads and shows the main window; the busy pointer is on already
// and the load ends it. The splash window calls it as it closes.
void ShowMainWindow();

// The orderly exit: asks about unsaved changes, writes the changed
// preferences and ends the program. Returns false when the user cancelled;
// otherwise the program has been ended.
bool ExitProgram();
