#pragma once

#include "platform/CommonDialog.h"
#include "platform/ImageList.h"

#include <QWidget>

class HelpBalloon;
class LogoStrip;
class OptionsTab;
class PictureEditor;
class PreferencesTab;
class ProjectCommands;
class QAction;
class QMenu;
class QTimer;
class ScriptEditor;
class TabControl;
class Toolbar;

// The main window. It holds the frame (toolbar, tabs, timers, the shared
// colour and file dialog, the popup menu) and composes the parts that live on
// its tabs; the parts reach each other through it.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // True while the window loads: change handlers then skip mark modified.
    bool FormLoading = false;

    CommonDialog cmDlg;

    Toolbar* tbarMain = nullptr;
    TabControl* TabMain = nullptr;
    QWidget* mainPage = nullptr;
    QWidget* optionsPage = nullptr;
    QWidget* preferencesPage = nullptr;

    QTimer* tmrLumo = nullptr;
    QTimer* tmrLED = nullptr;
    QTimer* tmrHelp = nullptr;
    QTimer* tmrMoreHelp = nullptr;

    ImageList ilistMain{QSize(32, 32), QColor(0, 0, 0)};
    ImageList imglstScript{QSize(14, 14), QColor(192, 192, 192)};
    ImageList imglstMask{QSize(35, 56), QColor(192, 192, 192)};
    ImageList imglstSprite{QSize(35, 56), QColor(192, 192, 192)};

    // The popup menu over the script list; the script editor wires its items.
    QMenu* mnuMain = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuColor = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuCancel = nullptr;

    LogoStrip* logo = nullptr;
    ScriptEditor* script = nullptr;
    HelpBalloon* help = nullptr;
    PictureEditor* pictures = nullptr;
    OptionsTab* options = nullptr;
    PreferencesTab* preferences = nullptr;
    ProjectCommands* commands = nullptr;

    // Preview, Save and Compile on.
    void EnableDocumentButtons();
    // Save off.
    void DisableSaveButton();
    // Unless the window is loading: EnableDocumentButtons and ScriptModified.
    void markModified();
    // An enabled Save button is the only record of unsaved changes.
    bool saveEnabled() const;

    // Reads the settings, fills the defaults, centres and shows the window.
    void Form_Load();
    // Each time the window becomes the program's active window.
    void Form_Activate();
    // After the shown tab changed; previousTab is not looked at.
    void tabMain_Click(int previousTab);
    // Closing runs the orderly exit; a non-zero Cancel keeps the window open.
    void Form_Unload(int& Cancel);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildToolbar();
    void buildTabs();
    void buildPopupMenu();
    void buildTimers();
    void setDocumentButtons(bool enabled);
};

// The one main window, once it has been created.
FrmMain* frmMain();
