#include "mainwindow/Startup.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"

namespace {
// The splash window hands over to the main window when it closes.
void showSplashWindow() {
    ShowSplashWindow();
}
} // namespace

void Main() {
    ProgramState& g = globals();
    g.IniFile = AddPath(programDirectory(), QStringLiteral("lumetta.ini"));
    g.HelpFile = AddPath(programDirectory(), QStringLiteral("lumetta.hlp"));
    g.CrLf = QStringLiteral("\r\n");
    g.Quote = QStringLiteral("\"");
    if (GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Splash")) != u"Off") {
        showSplashWindow();
        return;
    }
    HourglassOn();
    ShowMainWindow();
}

void ShowMainWindow() {
    auto* window = new FrmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Form_Load();
}

void ExitProgram() {
    endProgram();
}
