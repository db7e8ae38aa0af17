#pragma once

#include "core/Document.h"
#include "output/ProjectHost.h"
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
// colour and file dialog, the popup menu, the record of unsaved changes) and
// composes the parts that live on its tabs. Each part gets what it needs in
// its constructor and signals upward; the window connects the signals and
// serves the toolbar's commands as their ProjectHost. The public members are
// the ones the tests look at.
class FrmMain : public QWidget, public ProjectHost {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // Unsaved changes; the toolbar shows them. While it loads, the window
    // sets it loading, so that change handlers skip mark modified.
    Document& document() { return doc; }

    CommonDialog cmDlg;

    Toolbar* tbarMain = nullptr;
    TabControl* TabMain = nullptr;
    QWidget* mainPage = nullptr;
    QWidget* optionsPage = nullptr;
    QWidget* preferencesPage = nullptr;

    QTimer* tmrLED = nullptr;
    QTimer* tmrHelp = nullptr;
    QTimer* tmrMoreHelp = nullptr;

    ImageList ilistMain{QSize(32, 32), QColor(0, 0, 0)};
    ImageList imglstScript{QSize(14, 14), QColor(192, 192, 192)};
    ImageList imglstMask{QSize(35, 56), QColor(192, 192, 192)};
    ImageList imglstSprite{QSize(35, 56), QColor(192, 192, 192)};

    // The popup menu over the script list; the script editor wires its items.
    QMenu* mnuMain = nullptr;
    QAction* mnuPaste = nullptr;

    LogoStrip* logo = nullptr;
    ScriptEditor* script = nullptr;
    HelpBalloon* help = nullptr;
    PictureEditor* pictures = nullptr;
    OptionsTab* options = nullptr;
    PreferencesTab* preferences = nullptr;
    ProjectCommands* commands = nullptr;

    // The document unsaved: Preview, Save and Compile on.
    void EnableDocumentButtons();
    // The document clean: Save off.
    void DisableSaveButton();
    // Unless the window is loading: the document unsaved and ScriptModified.
    void markModified();
    // There are unsaved changes (the Save button shows it).
    bool saveEnabled() const;

    // Reads the settings, fills the defaults, centres and shows the window.
    void Form_Load();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Each time the window becomes the program's active window.
    void Form_Activate();
    // After the shown tab changed; previousTab is not looked at.
    void tabMain_Click(int previousTab);
    // Closing runs the orderly exit; a non-zero Cancel keeps the window open.
    void Form_Unload(int& Cancel);

    // The toolbar's commands reach the other parts through these.
    QWidget& hostWindow() override { return *this; }
    const QStringList& scriptLines() const override;
    void appendScriptLines(const QStringList& lines) override;
    void clearScript() override;
    void showScript() override;
    void clearDisplayText() override;
    void resetForNewProject() override;
    AppletOptions appletOptions() const override;
    void setAppletOptions(const AppletOptions& options) override;
    QString browser() const override;
    void setBrowser(const QString& path) override;
    QString workingDirectory() const override;
    void setWorkingDirectory(const QString& path) override;

    void wireParts();
    void buildToolbar();
    void buildTabs();
    void buildPopupMenu();
    void buildTimers();
    void setDocumentButtons(bool enabled);

    QTimer* tmrLumo = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuColor = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuCancel = nullptr;

    // Constructed before the parts, which keep references to it.
    Document doc;
};

// The one main window, once it has been created.
FrmMain* frmMain();
