#pragma once

#include <QObject>
#include <QString>

#include <optional>

class CommonDialog;
class ProjectHost;
class ScriptOutput;

// Preview: a preview page in the program's directory, shown in the browser
// through the browser link or by starting the browser; and the browser
// chooser.
class PreviewRoad : public QObject {
    Q_OBJECT
public:
    PreviewRoad(ProjectHost& host, CommonDialog& cmDlg, ScriptOutput& output, QObject* parent);

    void PreviewApplet();
    // The browser program chosen in the file dialog, also written to
    // [File Locations] "Default Browser"; nothing when cancelled.
    std::optional<QString> ChooseBrowser();

    // The page written by the last preview.
    QString lastPage() const { return m_lastPage; }

private:
    bool showThroughLink(const QString& program, const QString& page);

    ProjectHost& host;
    CommonDialog& cmDlg;
    ScriptOutput& output;
    QString m_lastPage;
};

// The browser program dialog's settings, shared by Preview's browser chooser
// and the Preferences tab's browse button; title and directory stay as the
// last use left them.
void PrepareBrowserDialog(CommonDialog& dlg);
