#pragma once

#include "mainwindow/FrmMain.h"
#include "platform/ScriptedDialogs.h"

#include <QString>

#include <functional>
#include <memory>

// The program as a benchmark runs it: its directory and settings file in a
// directory of the benchmark's, dialogs answered by a script whose
// unexpected dialogs end the run, and the main window shown offscreen.
struct ProgramWindow {
    explicit ProgramWindow(const QString& directory);
    ~ProgramWindow();

    ScriptedDialogs dialogs;
    std::unique_ptr<FrmMain> frm;
};

// main() of a benchmark of the main window: the application with the look
// the program gives itself, then every benchmark, then afterRun while the
// application still exists.
int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& afterRun = {});
