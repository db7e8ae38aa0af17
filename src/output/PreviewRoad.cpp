/*
 * Shows the applet in a browser: it settles on a browser program, writes a fresh preview page into
 * the program's directory and hands that page over. Two roads lead to the browser: a link to one
 * already running is tried first, unless the settings disable it, and a new process is started
 * when no link opens. The browser's path lives in the host, the started process in the shared
 * program state. An empty script or a page that cannot be written ends the preview early.
 */
#include "output/PreviewRoad.h"

#include "core/Hourglass.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "output/AppletHtml.h"
#include "output/ProjectHost.h"
#include "output/ScriptOutput.h"
#include "platform/BrowserLink.h"
#include "platform/CommonDialog.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTime>
#include <QWidget>

void PrepareBrowserDialog(CommonDialog& dlg) {
    dlg.CancelError = true;
    dlg.Filter = QStringLiteral("Program Files (*.exe)|*.exe| All Files (*.*)|*.*");
    dlg.FilterIndex = 1;
    dlg.Flags = DialogFlags::HideReadOnly;
    dlg.FileName = QStringLiteral("*.exe");
}

PreviewRoad::PreviewRoad(ProjectHost& host, CommonDialog& cmDlg, ScriptOutput& output,
                         QObject* parent)
    : QObject(parent), host(host), cmDlg(cmDlg), output(output) {}

// Saves the choice to the settings but leaves the host alone; the caller passes the returned path
// to setBrowser. A cancelled dialog gives nullopt and saves nothing.
std::optional<QString> PreviewRoad::ChooseBrowser() {
    CommonDialog& dlg = cmDlg;
    PrepareBrowserDialog(dlg);
    dlg.DialogTitle = QStringLiteral("Select Browser");
    const QString current = host.browser();
    dlg.InitDir = FileExists(current) ? GetDirectory(current) : QStringLiteral("/usr/bin");
    if (!dlg.ShowOpen())
        return std::nullopt;
    SetIniPath(QStringLiteral("File Locations"), QStringLiteral("Default Browser"), dlg.FileName);
    QCoreApplication::processEvents();
    return dlg.FileName;
}

bool PreviewRoad::showThroughLink(const QString& program, const QString& page) {
    // The link is addressed by the bare program name: "/usr/bin/viewer" gives
    // "viewer|WWW_OpenURL".
    const QString name = StripExtension(GetFileName(program));
    BrowserLink& link = browserLink();
    // The only case that returns false, which tells PreviewApplet to start the browser as a
    // process.
    if (!link.open(name + QStringLiteral("|WWW_OpenURL")))
        return false;
    const bool opened = link.execute(page);
    link.close();
    // A browser that answers but refuses the page ends the preview here.
    if (opened && link.open(name + QStringLiteral("|WWW_Activate"))) {
        // The result is not looked at, as the page has already been accepted.
        link.execute(QStringLiteral("0xFFFFFFFF"));
        link.close();
    }
    return true;
}

void PreviewRoad::PreviewApplet() {
    ProgramState& g = globals();
    if (host.browser().isEmpty()) {
        MsgBox(QStringLiteral("Please select a browser location..."), MsgStyle::Exclamation,
               QStringLiteral("Missing Browser"));
        // Cancelling does not end the preview yet; the file test further down asks once more.
        if (const auto chosen = ChooseBrowser())
            host.setBrowser(*chosen);
    }
    // value(0) gives an empty text for an empty list too, so no lines and a blank first line are
    // treated alike.
    if (host.scriptLines().value(0).isEmpty()) {
        MsgBox(QStringLiteral("Please select some functions for Lumetta to perform!"),
               MsgStyle::Exclamation, QStringLiteral("No Functions Specified"));
        return;
    }
    if (!FileExists(host.browser())) {
        if (MsgBox(QStringLiteral("Browser Does Not Exist - Please Choose A New Browser"),
                   MsgStyle::OkCancel + MsgStyle::Exclamation,
                   QStringLiteral("Browser Missing")) == MsgAnswer::Cancel)
            return;
        if (const auto chosen = ChooseBrowser())
            host.setBrowser(*chosen);
    }
    QCoreApplication::processEvents();

    HourglassOn();
    const QString dir = programDirectory();
    // Must come before the new page is written, whose name fits the same pattern and would be
    // deleted with the old ones.
    deletePreviewPages(dir);
    const QString html = output.BuildAppletHtml();
    const QString page = AddPath(dir, previewPageName(QTime::currentTime()));
    if (!writeTextFileAtomic(page, previewPageText(html))) {
        HourglassOff();
        MsgBox(QStringLiteral("The preview page %1%2%1 could not be written.").arg(g.Quote, page),
               MsgStyle::Exclamation, QStringLiteral("Preview Not Written"));
        return;
    }
    // Set only after a successful write, so a failed one leaves the previous page's path here.
    m_lastPage = page;

    const QString program = host.browser();
    // Only "yes", in upper or lower case, turns the link off; other values leave it on.
    const bool linkDisabled = GetIniValue(QStringLiteral("General"), QStringLiteral("Disable DDE"))
                                  .compare(QStringLiteral("yes"), Qt::CaseInsensitive) == 0;
    if (!linkDisabled && showThroughLink(program, page)) {
        HourglassOff();
        return;
    }
    QProcess* task = startBrowser(program, page, &host.hostWindow());
    HourglassOff();
    if (!task) {
        MsgBox(QStringLiteral("The browser %1%2%1 could not be started.").arg(g.Quote, program),
               MsgStyle::Exclamation, QStringLiteral("Browser Not Started"));
        return;
    }
    // The earlier process object is let go only once a new one exists. A failed start has returned
    // above and leaves it in place.
    if (g.BrowserTask)
        g.BrowserTask->deleteLater();
    g.BrowserTask = task;
}
