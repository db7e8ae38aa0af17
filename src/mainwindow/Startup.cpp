#include "mainwindow/Startup.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/FrmSplash.h"
#include "mainwindow/PreferencesTab.h"
#include "output/ProjectCommands.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>

namespace {
// The splash window hands over to the main window when it closes.
void showSplashWindow() {
    ShowSplashWindow();
}

void deleteTemporaryScript() {
    const ProgramState& g = globals();
    if (g.ScriptFile.isEmpty() || g.ScriptFile == g.ProjectScript ||
        !IsTemporaryScriptName(g.ScriptFile))
        return;
    const QString path = AddPath(programDirectory(), g.ScriptFile);
    if (FileExists(path))
        QFile::remove(path);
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

bool IsTemporaryScriptName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^script[0-9]+\\.scp$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return IsPlainFileName(name) && pattern.match(name).hasMatch();
}

bool ExitProgram() {
    FrmMain* frm = frmMain();
    if (frm && frm->saveEnabled()) {
        switch (
            MsgBox(QStringLiteral("Save changes made?"), 3 + 32, QStringLiteral("Save Changes?"))) {
        case MsgAnswer::Yes:
            frm->commands->SaveProject();
            break;
        case MsgAnswer::No:
            deleteTemporaryScript();
            break;
        default:
            return false;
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
