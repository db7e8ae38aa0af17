#include "mainwindow/Startup.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "mainwindow/FrmMain.h"

void Main() {
    ProgramState& g = globals();
    g.IniFile = AddPath(programDirectory(), QStringLiteral("lumetta.ini"));
    g.HelpFile = AddPath(programDirectory(), QStringLiteral("lumetta.hlp"));
    g.CrLf = QStringLiteral("\r\n");
    g.Quote = QStringLiteral("\"");
    HourglassOn();
    auto* window = new FrmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Form_Load();
}

void ExitProgram() { endProgram(); }
