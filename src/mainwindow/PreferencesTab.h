#pragma once

#include <QObject>

class FrmMain;
class QLineEdit;
class QWidget;

// The "Preferences" tab: the splash, tool tips and logo strip switches, the
// browser location and the working directory.
class PreferencesTab : public QObject {
    Q_OBJECT
public:
    PreferencesTab(FrmMain& frm, QWidget* page);

    // Each change is written to [File Locations] at once.
    QLineEdit* txtBrowser = nullptr;
    QLineEdit* txtWorkingDir = nullptr;

private:
    FrmMain& frm;
};
