#include "mainwindow/Startup.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"
#include "mainwindow/PreferencesTab.h"
#include "output/ProjectCommands.h"
#include "output/ScriptFile.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace {
// The splash window hands over to the main window when it closes.
void showSplashWindow() {
    ShowSplashWindow();
}

// An empty preference is first taken from its Off button when the settings
// file has no value yet; a non-empty one is written.
void writeSwitch(const QString& key, QString& pref, const QRadioButton* offButton) {
    const QString section = QStringLiteral("Preferences");
    if (GetIniValue(section, key).isEmpty() && offButton)
        pref = offButton->isChecked() ? QStringLiteral("Off") : QStringLiteral("On");
    if (!pref.isEmpty())
        SetIniValue(section, key, pref);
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

bool ExitProgram() {
    FrmMain* frm = frmMain();
    if (frm) {
        // A cancelled save dialog goes on, as the question promised; a save
        // that failed stops the exit, so the changes are not lost.
        switch (frm->commands->AskToSaveChanges()) {
        case UnsavedChanges::SaveFailed:
        case UnsavedChanges::Kept:
            return false;
        case UnsavedChanges::Dropped:
            deleteTemporaryScriptFile();
            break;
        default:
            break;
        }
    }
    QCoreApplication::processEvents();
    ProgramState& g = globals();
    const PreferencesTab* prefs = frm ? frm->preferences : nullptr;
    writeSwitch(QStringLiteral("Tool Tips"), g.ToolTipsPref, prefs ? prefs->optTipsOff : nullptr);
    writeSwitch(QStringLiteral("Splash"), g.SplashPref, prefs ? prefs->optSplashOff : nullptr);
    if (!g.DisplayPref.isEmpty())
        SetIniValue(QStringLiteral("Preferences"), QStringLiteral("Display"), g.DisplayPref);
    endProgram();
    return true;
}
