#pragma once

#include <QObject>

class CommonDialog;
class PictureBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;
class ThreeDButton;

// The "Preferences" tab: the splash, tool tips and logo strip switches, the
// browser location and the working directory.
class PreferencesTab : public QObject {
    Q_OBJECT
public:
    PreferencesTab(CommonDialog& cmDlg, QWidget* page);

    // Each change is written to [File Locations] at once.
    QLineEdit* txtBrowser = nullptr;
    QLineEdit* txtWorkingDir = nullptr;

    // The switches: the orderly exit reads the Off buttons, the help balloons
    // read optTipsOn.
    QRadioButton* optSplashOn = nullptr;
    QRadioButton* optSplashOff = nullptr;
    QRadioButton* OptDisplayOn = nullptr;
    QRadioButton* OptDisplayOff = nullptr;
    QRadioButton* optTipsOn = nullptr;
    QRadioButton* optTipsOff = nullptr;

    ThreeDButton* ssOpenBrowser = nullptr;
    ThreeDButton* ssOpenWorkDir = nullptr;

    void optSplashOn_Click();
    void optSplashOff_Click();
    void optTipsOn_Click();
    void optTipsOff_Click();
    void OptDisplayOn_Click();
    void OptDisplayOff_Click();
    void txtBrowser_Change();
    void txtWorkingDir_Change();
    // Picks the browser program in the shared file dialog.
    void ssOpenBrowser_Click();
    void ssOpenWorkDir_Click();

    // The main window's load: the locations and the switches as the settings
    // file holds them. True when the logo strip is to be shown.
    bool loadSettings();

signals:
    // The logo strip's switch: shown or hidden.
    void displaySwitched(bool on);
    // The folder button of the working directory: the chooser is wanted.
    void workingDirectoryChooserWanted();

private:
    QLineEdit* locationBox(QWidget* parent, const char* name, const QRect& at,
                           void (PreferencesTab::*onChange)());
    ThreeDButton* folderButton(QWidget* parent, const char* name,
                               void (PreferencesTab::*onClick)());

    CommonDialog& cmDlg;
};
