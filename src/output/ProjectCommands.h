#pragma once

#include <QObject>

class FrmMain;

// The toolbar's commands: New, Preview, Open, Save, Compile, Help and Quit,
// with the project file, the script file and the applet HTML behind them.
class ProjectCommands : public QObject {
    Q_OBJECT
public:
    explicit ProjectCommands(FrmMain& frm);

    // Button 1..7: New, Preview, Open, Save, Compile, Help, Quit.
    void tbarMain_ButtonClick(int index);
    void SaveProject();
    // The working-directory chooser, modal (also opened from the Preferences tab).
    void ShowWorkingDirectoryChooser();

private:
    FrmMain& frm;
};
