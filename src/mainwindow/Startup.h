#pragma once

// The start-up procedure: fixes the settings and help file paths and shows
// the splash window or the main window.
void Main();
