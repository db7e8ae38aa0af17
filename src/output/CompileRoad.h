#pragma once

#include <QObject>
#include <QString>

class ProjectHost;
class ScriptOutput;
struct AppletCopyReport;

// Compile: the applet HTML onto the clipboard and the applet's files into
// the working directory.
class CompileRoad : public QObject {
    Q_OBJECT
public:
    CompileRoad(ProjectHost& host, ScriptOutput& output, QObject* parent);

    void CompileApplet();

private:
    void showFilesToCopy();
    QString failureText(const AppletCopyReport& report, const QString& workingDir) const;

    ProjectHost& host;
    ScriptOutput& output;
};
