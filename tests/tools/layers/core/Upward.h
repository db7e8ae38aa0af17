#pragma once

// The core may not know the window above it.
#include "mainwindow/FrmMain.h"
