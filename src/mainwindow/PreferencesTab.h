#pragma once

#include <QObject>

class CommonDialog;
class FrmMain;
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
    PreferencesTab(FrmMain& frm, QWidget* page);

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

private:
    QLineEdit* locationBox(QWidget* parent, const char* name, const QRect& at,
                           void (PreferencesTab::*onChange)());
    ThreeDButton* folderButton(QWidget* parent, const char* name,
                               void (PreferencesTab::*onClick)());

    FrmMain& frm;
};

// The browser program dialog's settings, shared by the browse button and
// Preview's browser chooser; title and directory stay as the last use left them.
void PrepareBrowserDialog(CommonDialog& dlg);
