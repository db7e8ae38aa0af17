/*
 * Runs a compile from start to end: the applet's HTML goes to the clipboard, a working directory
 * is made sure of, the files are copied and the outcome is reported. When no directory can be
 * settled on, the user gets a list of files to copy by hand instead. The host holds the working
 * directory and the shared program state the script file's name, and both are read when needed.
 * The hourglass is switched off before a message or the chooser comes up.
 */
#include "output/CompileRoad.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "output/AppletFiles.h"
#include "output/FrmOpenDir.h"
#include "output/ProjectHost.h"
#include "output/ScriptOutput.h"
#include "platform/Dialogs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {
const QString title = QStringLiteral("Compile Applet");
const QString indent = QStringLiteral("    ");
} // namespace

CompileRoad::CompileRoad(ProjectHost& host, ScriptOutput& output, QObject* parent)
    : QObject(parent), host(host), output(output) {}

void CompileRoad::showFilesToCopy() {
    const ProgramState& g = globals();
    const QString dir = programDirectory();
    QString text = QStringLiteral("The applet's HTML is on the clipboard. To finish by hand, "
                                  "copy these files from %1%2%1 into the directory of your "
                                  "web page:")
                       .arg(g.Quote, dir) +
                   g.CrLf;
    // With no class files found, appletFileNames has none to name, so this general line stands in
    // for them.
    if (appletClassFiles(dir).isEmpty())
        text += g.CrLf + indent + QStringLiteral("the applet's class files (*.class)");
    for (const QString& name : appletFileNames(dir, g.ScriptFile))
        text += g.CrLf + indent + name;
    MsgBox(text, MsgStyle::Information, QStringLiteral("Working Directory"));
}

// The causes are tested one by one, not as alternatives, so a single message can hold several
// paragraphs. Missing class files need their own, since without a name they cannot appear among
// the failed copies.
QString CompileRoad::failureText(const AppletCopyReport& report, const QString& workingDir) const {
    const ProgramState& g = globals();
    const QString dir = programDirectory();
    QString text = QStringLiteral("The applet was not compiled completely. Its HTML is on the "
                                  "clipboard, but not every file reached the working "
                                  "directory %1%2%1.")
                       .arg(g.Quote, workingDir);
    if (report.classFilesMissing)
        text += g.CrLf + g.CrLf +
                QStringLiteral("The applet's class files (*.class) are not in the program's "
                               "directory %1%2%1. Place them there and compile again.")
                    .arg(g.Quote, dir);
    if (report.noScriptFile)
        text += g.CrLf + g.CrLf +
                QStringLiteral("There is no script file to copy: add functions to the script "
                               "and compile again.");
    if (!report.failed.isEmpty()) {
        text += g.CrLf + g.CrLf + QStringLiteral("These files could not be copied:");
        for (const CopyFailure& f : report.failed)
            text += g.CrLf + indent + f.name +
                    (f.reason == CopyFailure::Reason::Missing
                         ? QStringLiteral(" (not found in the program's directory)")
                         : QStringLiteral(" (could not be written)"));
    }
    return text;
}

void CompileRoad::CompileApplet() {
    HourglassOn();
    const QString html = output.BuildAppletHtml();
    // Done before anything can stop the compile: both the list for copying by hand and the failure
    // text tell the user that the HTML is already on the clipboard.
    QGuiApplication::clipboard()->setText(html);

    if (!DirExists(host.workingDirectory())) {
        HourglassOff();
        if (MsgBox(QStringLiteral("The working directory %1%2%1 does not exist. Choose OK to "
                                  "pick the directory the applet's files go into, or Cancel "
                                  "to copy them by hand.")
                       .arg(globals().Quote, host.workingDirectory()),
                   MsgStyle::OkCancel + MsgStyle::Question,
                   QStringLiteral("Working Directory")) != MsgAnswer::Ok) {
            showFilesToCopy();
            return;
        }
        ShowWorkingDirectoryChooser(host);
        QCoreApplication::processEvents();
        // The chooser returns no result, so the directory itself is tested again. After a Cancel
        // the host still has the old, absent directory and the road ends with the list.
        if (!DirExists(host.workingDirectory())) {
            showFilesToCopy();
            return;
        }
        // Matches the switch-off before the question, so that the one after the copy has its
        // counterpart on both roads.
        HourglassOn();
    }

    // The directory is asked of the host afresh, because the chooser may have changed it since the
    // first test.
    const AppletCopyReport report =
        copyAppletFiles(programDirectory(), host.workingDirectory(), globals().ScriptFile);
    HourglassOff();
    if (report.ok())
        MsgBox(QStringLiteral("Applet Successfully Compiled"), MsgStyle::Information, title);
    else
        MsgBox(failureText(report, host.workingDirectory()), MsgStyle::Exclamation, title);
}
