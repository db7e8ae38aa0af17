/*
 * Builds the Preferences tab and ties its controls to the stored settings and the shared program
 * state. loadSettings fills the controls; after that the two kinds of control differ. The path
 * boxes write their text back on every change, whether typed, picked in a dialog or set by code,
 * while the option buttons only put On or Off into globals(). Switching the menu display and
 * choosing the working directory are also passed on as signals, for code outside this tab to act
 * on.
 */
#include "mainwindow/PreferencesTab.h"

#include "artwork/Artwork.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "core/Units.h"
#include "output/PreviewRoad.h"
#include "platform/CommonDialog.h"
#include "platform/Controls.h"
#include "platform/Frame.h"
#include "platform/PictureBox.h"
#include "platform/ThreeD.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

PreferencesTab::PreferencesTab(CommonDialog& cmDlg, QWidget* page) : QObject(page), cmDlg(cmDlg) {
    QGroupBox* fraPreferences =
        placeFrame(page, "fraPreferences", "", twipsRect(1050, 390, 6720, 4290));

    auto* picFillSpace = new PictureBox(fraPreferences);
    picFillSpace->setObjectName(QStringLiteral("picFillSpace"));
    picFillSpace->setGeometry(twipsRect(720, 195, 5250, 1305));
    picFillSpace->setBackColor(picFillSpace->palette().color(QPalette::Base));
    picFillSpace->setPictureLater(&artwork::productLogo);

    // Each On/Off pair has a frame of its own because Qt makes radio buttons under one parent
    // exclude each other. In a single frame, choosing Tool Tips Off would also clear Splash Screen
    // On.
    QGroupBox* fraSplash =
        placeFrame(fraPreferences, "fraSplash", "Splash Screen", twipsRect(735, 1650, 1485, 960));
    optSplashOn = placeOption(fraSplash, "optSplashOn", "On", twipsRect(330, 255, 780, 330), this,
                              &PreferencesTab::optSplashOn_Click);
    optSplashOff = placeOption(fraSplash, "optSplashOff", "Off", twipsRect(330, 585, 855, 300),
                               this, &PreferencesTab::optSplashOff_Click);

    QGroupBox* Frame2 =
        placeFrame(fraPreferences, "Frame2", "Menu Display", twipsRect(2640, 1650, 1485, 960));
    OptDisplayOn = placeOption(Frame2, "OptDisplayOn", "On", twipsRect(360, 240, 780, 330), this,
                               &PreferencesTab::OptDisplayOn_Click);
    OptDisplayOff = placeOption(Frame2, "OptDisplayOff", "Off", twipsRect(375, 570, 855, 300), this,
                                &PreferencesTab::OptDisplayOff_Click);

    QGroupBox* fraToolTips =
        placeFrame(fraPreferences, "fraToolTips", "Tool Tips", twipsRect(4515, 1635, 1440, 975));
    optTipsOn = placeOption(fraToolTips, "optTipsOn", "On", twipsRect(345, 240, 840, 345), this,
                            &PreferencesTab::optTipsOn_Click);
    optTipsOff = placeOption(fraToolTips, "optTipsOff", "Off", twipsRect(345, 570, 765, 285), this,
                             &PreferencesTab::optTipsOff_Click);

    QGroupBox* fraBrowser = placeFrame(fraPreferences, "fraBrowser", "Browser Location",
                                       twipsRect(720, 2730, 5250, 660));
    txtBrowser = locationBox(fraBrowser, "txtBrowser", twipsRect(105, 285, 4665, 285),
                             &PreferencesTab::txtBrowser_Change);
    ssOpenBrowser = folderButton(fraBrowser, "ssOpenBrowser", &PreferencesTab::ssOpenBrowser_Click);

    QGroupBox* fraWorkingDirectory =
        placeFrame(fraPreferences, "fraWorkingDirectory", "Working Directory",
                   twipsRect(720, 3495, 5250, 660));
    txtWorkingDir = locationBox(fraWorkingDirectory, "txtWorkingDir", twipsRect(90, 270, 4665, 285),
                                &PreferencesTab::txtWorkingDir_Change);
    ssOpenWorkDir =
        folderButton(fraWorkingDirectory, "ssOpenWorkDir", &PreferencesTab::ssOpenWorkDir_Click);

    // As designed; the handlers are for choices made later.
    for (QRadioButton* on : {optSplashOn, OptDisplayOn, optTipsOn}) {
        // Blocked for one pass of the loop, so no preference is recorded and displaySwitched is
        // not sent while the tab is being built. The Off button needs no blocker, as it is
        // unchecked already and does not change.
        const QSignalBlocker quiet(on);
        on->setChecked(true);
    }
}

// textChanged, not textEdited: texts set by code are written as well.
QLineEdit* PreferencesTab::locationBox(QWidget* parent, const char* name, const QRect& at,
                                       void (PreferencesTab::*onChange)()) {
    auto* box = placeControl<QLineEdit>(parent, name, at);
    connect(box, &QLineEdit::textChanged, this, onChange);
    return box;
}

ThreeDButton* PreferencesTab::folderButton(QWidget* parent, const char* name,
                                           void (PreferencesTab::*onClick)()) {
    auto* button =
        placeControl<ThreeDButton>(parent, name, twipsRect(4785, 255, 375, 315), QString());
    button->setPicture(artwork::openFolder());
    connect(button, &ThreeDButton::clicked, this, onClick);
    return button;
}

void PreferencesTab::optSplashOn_Click() {
    globals().SplashPref = QStringLiteral("On");
}

void PreferencesTab::optSplashOff_Click() {
    globals().SplashPref = QStringLiteral("Off");
}

// Records the choice only; HelpBalloon looks at optTipsOn itself each time a balloon is due.
void PreferencesTab::optTipsOn_Click() {
    globals().ToolTipsPref = QStringLiteral("On");
}

void PreferencesTab::optTipsOff_Click() {
    globals().ToolTipsPref = QStringLiteral("Off");
}

// Unlike the other two pairs, this one also signals, so that a listener can switch the display at
// once.
void PreferencesTab::OptDisplayOn_Click() {
    globals().DisplayPref = QStringLiteral("On");
    emit displaySwitched(true);
}

void PreferencesTab::OptDisplayOff_Click() {
    globals().DisplayPref = QStringLiteral("Off");
    emit displaySwitched(false);
}

// Runs on each keystroke, so there is no separate saving step, and an emptied box is passed on as
// an empty path.
void PreferencesTab::txtBrowser_Change() {
    SetIniPath(QStringLiteral("File Locations"), QStringLiteral("Default Browser"),
               txtBrowser->text());
}

void PreferencesTab::txtWorkingDir_Change() {
    SetIniPath(QStringLiteral("File Locations"), QStringLiteral("Working Directory"),
               txtWorkingDir->text());
}

void PreferencesTab::ssOpenBrowser_Click() {
    CommonDialog& dlg = cmDlg;
    // The dialog is shared, so it is set up afresh before each use. Cancelling leaves the box and
    // the setting as they were; after a choice, setText saves it by way of txtBrowser_Change.
    PrepareBrowserDialog(dlg);
    if (!dlg.ShowOpen())
        return;
    txtBrowser->setText(dlg.FileName);
}

void PreferencesTab::ssOpenWorkDir_Click() {
    emit workingDirectoryChooserWanted();
}

// Returns whether the menu display is on. Only the exact text Off selects an Off button; an empty
// value, or one such as off in small letters, counts as On.
bool PreferencesTab::loadSettings() {
    ProgramState& g = globals();
    // A text that differs from what the box holds fires the change handler, which writes the value
    // just read back. The section and key here must therefore match those in txtBrowser_Change.
    txtBrowser->setText(
        GetIniPath(QStringLiteral("File Locations"), QStringLiteral("Default Browser")));
    txtWorkingDir->setText(
        GetIniPath(QStringLiteral("File Locations"), QStringLiteral("Working Directory")));

    const QString off = QStringLiteral("Off");
    g.SplashPref = GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Splash"));
    (g.SplashPref == off ? optSplashOff : optSplashOn)->setChecked(true);
    // The global only carries the value while loading. Clearing it after setChecked leaves it
    // empty until a later choice fills it.
    g.SplashPref.clear();

    g.ToolTipsPref = GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Tool Tips"));
    (g.ToolTipsPref == off ? optTipsOff : optTipsOn)->setChecked(true);
    g.ToolTipsPref.clear();

    g.DisplayPref = GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Display"));
    const bool displayOff = g.DisplayPref == off;
    (displayOff ? OptDisplayOff : OptDisplayOn)->setChecked(true);
    g.DisplayPref.clear();
    return !displayOff;
}
