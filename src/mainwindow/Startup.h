#pragma once

// The start-up procedure: fixes the settings and help file paths and shows
// the splash window or the main window.
void Main();

// The orderly exit: asks about unsaved changes, writes the changed
// preferences and ends the program. Comes back only when the user cancels.
void ExitProgram();
