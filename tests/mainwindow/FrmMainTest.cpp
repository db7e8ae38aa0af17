/*
 * Tests the main window in two stages: create() gives the window as designed, with its controls,
 * timers, menu and image lists, and load() brings it to the state a user finds at the start, with
 * settings read and the window on screen. Later tests act on the loaded window through tabs,
 * toolbar buttons, events and close(), and look at the controls and the shared globals. The
 * preference globals hold what was chosen in this session and stay empty while the buttons just
 * show stored or default values. Dialog answers are queued before the step that opens the dialog.
 */
#include "support/LoadedWindow.h"

#include "core/Hourglass.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "mainwindow/LogoStrip.h"
#include "mainwindow/PreferencesTab.h"
#include "platform/PictureBox.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/Toolbar.h"
#include "script/ScriptEditor.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {

using MainWindow = LoadedWindow;

// Design twips at 15 to the pixel.
const LoadedWindow::Placement placements[] = {
    {"picLED", nullptr, {10, 6, 564, 70}},     {"picLumo", nullptr, {-2, 7, 294, 56}},
    {"tbarMain", nullptr, {130, 13, 331, 56}}, {"TabMain", nullptr, {5, 82, 569, 326}},
    {"picLogo", nullptr, {108, 408, 377, 40}}, {"Shape3", nullptr, {0, 20, 569, 306}},
    {"Shape2", nullptr, {0, 20, 569, 306}},    {"Shape1", nullptr, {0, 20, 569, 305}},
};

TEST_F(MainWindow, WindowIsFixedWithMinimiseBoxAndNoMaximiseBox) {
    FrmMain& w = create();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lumetta 1.4"));
    EXPECT_EQ(w.size(), QSize(581, 444));
    // Equal limits fix the size, so the border cannot be dragged.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_FALSE(w.windowIcon().isNull());
}

TEST_F(MainWindow, ControlsOnTheWindowStandAtTheirDesignPlaces) {
    create();
    expectPlaced(placements);
    EXPECT_EQ(child("picLumo")->parentWidget(), child("picLED"));
    EXPECT_EQ(child<PictureBox>("picLED")->backColor(), QColor(255, 0, 0));
}

TEST_F(MainWindow, ToolbarStandsInFrontOfTheLogoStrip) {
    FrmMain& w = create();
    const QObjectList& order = w.children();
    // Later children lie in front. The toolbar's place, (130, 13) and 331 by 56, lies wholly
    // inside the strip's, (10, 6) and 564 by 70, so this order decides which of them is seen.
    EXPECT_GT(order.indexOf(w.tbarMain), order.indexOf(w.logo->picLED));
    const QPoint overBand = w.tbarMain->geometry().center();
    // childAt() returns the deepest widget at the point, here a button, hence the step up to its
    // parent.
    EXPECT_EQ(w.childAt(overBand)->parentWidget(), w.tbarMain);
}

TEST_F(MainWindow, ToolbarHasSevenButtonsWithCaptionsAndTips) {
    struct Button {
        const char* caption;
        const char* tip;
        bool enabled;
    };
    // Preview, Save and Compile start disabled until markModified() turns them on; the other four
    // can be used from the start.
    const Button expected[] = {
        {"New", "New Lumetta Applet", true},  {"Preview", "Preview", false},
        {"Open", "Open A LED File", true},    {"Save", "Save LED File", false},
        {"Compile", "Compile Applet", false}, {"Help", "Help", true},
        {"Quit", "Quit The Program", true}};
    FrmMain& w = load();
    ASSERT_EQ(w.tbarMain->buttonCount(), 7);
    // Toolbar buttons count from 1 and the table from 0, hence k - 1: button 4 is Save.
    for (int k = 1; k <= 7; ++k) {
        const QToolButton* b = w.tbarMain->button(k);
        EXPECT_EQ(b->objectName(), QStringLiteral("tbarMain(%1)").arg(k));
        EXPECT_EQ(b->text(), QString::fromLatin1(expected[k - 1].caption));
        EXPECT_EQ(b->toolTip(), QString::fromLatin1(expected[k - 1].tip));
        EXPECT_EQ(b->isEnabled(), expected[k - 1].enabled) << k;
        EXPECT_EQ(b->iconSize(), QSize(32, 32));
    }
    // One picture for each button.
    EXPECT_EQ(w.ilistMain.count(), 7);
}

TEST_F(MainWindow, OnlyEnabledToolbarButtonsReportTheirIndex) {
    FrmMain& w = load();
    QSignalSpy clicks(w.tbarMain, &Toolbar::buttonClick);
    // The click on button 3 also runs the real Open command, which asks for a file.
    dialogs.answerOpenFile(std::nullopt); // Open's file dialog, cancelled
    // Preview is disabled, and Qt ignores click() on a disabled button, so two clicks must give
    // one signal.
    w.tbarMain->button(2)->click();
    w.tbarMain->button(3)->click();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);
}

TEST_F(MainWindow, TabsAndTheirPages) {
    FrmMain& w = create();
    ASSERT_EQ(w.TabMain->tabCount(), 3);
    EXPECT_EQ(w.TabMain->tabBar()->tabText(0), QStringLiteral("Main"));
    EXPECT_EQ(w.TabMain->tabBar()->tabText(1), QStringLiteral("Options"));
    EXPECT_EQ(w.TabMain->tabBar()->tabText(2), QStringLiteral("Preferences"));
    EXPECT_EQ(w.TabMain->currentTab(), 0);
    EXPECT_EQ(child("Shape3")->parentWidget(), w.mainPage);
    EXPECT_EQ(child("Shape2")->parentWidget(), w.optionsPage);
    EXPECT_EQ(child("Shape1")->parentWidget(), w.preferencesPage);
    // Behind every other control of its page.
    EXPECT_EQ(w.preferencesPage->children().indexOf(child("Shape1")), 0);
}

TEST_F(MainWindow, TimersRunOrWaitAsDesigned) {
    struct Timer {
        const char* name;
        int interval;
        bool running;
    };
    // The two help timers have their interval set but must not run yet.
    const Timer timers[] = {{"tmrLumo", 200, true},
                            {"tmrLED", 600, true},
                            {"tmrHelp", 700, false},
                            {"tmrMoreHelp", 700, false}};
    create();
    for (const Timer& t : timers) {
        const QTimer* timer = frm->findChild<QTimer*>(QString::fromLatin1(t.name));
        // Ends the test on a missing timer, since the lines below use the pointer.
        ASSERT_NE(timer, nullptr) << t.name;
        EXPECT_EQ(timer->interval(), t.interval) << t.name;
        EXPECT_EQ(timer->isActive(), t.running) << t.name;
    }
}

TEST_F(MainWindow, PopupMenuItemsInOrder) {
    struct Item {
        const char* name;
        // Empty for a separator, whose text is then not compared.
        const char* caption;
        bool enabled;
    };
    const Item items[] = {{"mnuCut", "Cut", true},
                          {"mnuCopy", "Copy", true},
                          {"mnuPaste", "Paste", false},
                          {"mnuSeparator2", "", true},
                          {"mnuColor", "Change &Color", true},
                          {"mnuDelete", "&Delete", true},
                          {"mnuSeparator", "", true},
                          {"mnuCancel", "C&ancel Menu", true}};
    FrmMain& w = create();
    EXPECT_EQ(w.mnuMain->title(), QStringLiteral("Popup"));
    EXPECT_FALSE(w.mnuMain->isVisible());
    const QList<QAction*> actions = w.mnuMain->actions();
    ASSERT_EQ(actions.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(items[i].name));
        EXPECT_EQ(actions[i]->isSeparator(), items[i].caption[0] == '\0') << items[i].name;
        if (!actions[i]->isSeparator()) {
            EXPECT_EQ(actions[i]->text(), QString::fromLatin1(items[i].caption));
        }
        EXPECT_EQ(actions[i]->isEnabled(), items[i].enabled) << items[i].name;
    }
    // The window's own pointer to Paste must be the entry in the menu, not a second action with
    // the same caption.
    EXPECT_EQ(w.mnuPaste, actions[2]);
}

TEST_F(MainWindow, ImageListsHoldTheirPictures) {
    FrmMain& w = create();
    EXPECT_EQ(w.imglstMask.count(), 8);
    EXPECT_EQ(w.imglstSprite.count(), 8);
    // Pictures count from 1, so 8 is the last of the eight.
    EXPECT_EQ(w.imglstSprite.image(8).size(), QSize(35, 56));
}

TEST_F(MainWindow, LoadWithoutSettingsFile) {
    // No settings file is written first, so what follows are the defaults.
    FrmMain& w = load();
    EXPECT_TRUE(w.preferences->txtBrowser->text().isEmpty());
    EXPECT_TRUE(w.preferences->txtWorkingDir->text().isEmpty());
    EXPECT_TRUE(w.preferences->optSplashOn->isChecked());
    EXPECT_TRUE(w.preferences->optTipsOn->isChecked());
    EXPECT_TRUE(w.preferences->OptDisplayOn->isChecked());
    EXPECT_TRUE(w.logo->picLED->isVisibleTo(&w));
    // Button 2 is Preview and button 5 is Compile.
    EXPECT_FALSE(w.tbarMain->isButtonEnabled(2));
    EXPECT_FALSE(w.saveEnabled());
    EXPECT_FALSE(w.tbarMain->isButtonEnabled(5));
    EXPECT_FALSE(globals().ScriptModified);
    // The buttons stand at On, yet no choice is recorded: empty means that the user has not
    // touched the switch, and the exit then leaves a stored value alone.
    EXPECT_TRUE(globals().SplashPref.isEmpty());
    EXPECT_TRUE(globals().ToolTipsPref.isEmpty());
    EXPECT_TRUE(globals().DisplayPref.isEmpty());
    EXPECT_FALSE(w.document().isLoading());
    EXPECT_FALSE(HourglassIsOn());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.TabMain->currentTab(), 0);
    // Seven buttons of 47 pixels come to 329, which fits the toolbar's 331.
    EXPECT_EQ(w.tbarMain->buttonWidth(), 47);
    EXPECT_EQ(w.script->txtStartSpace->text(), QStringLiteral("5"));
    EXPECT_EQ(w.script->txtEndSpace->text(), QStringLiteral("5"));
    EXPECT_EQ(w.script->txtDelay->text(), QStringLiteral("50"));
}

TEST_F(MainWindow, LoadReadsTheTwoLocations) {
    writeFile(QStringLiteral("lumetta.ini"),
              "[File Locations]\r\nDefault Browser=/usr/bin/browser\r\n"
              "Working Directory=/home/me/site\r\n");
    FrmMain& w = load();
    EXPECT_EQ(w.preferences->txtBrowser->text(), QStringLiteral("/usr/bin/browser"));
    EXPECT_EQ(w.preferences->txtWorkingDir->text(), QStringLiteral("/home/me/site"));
}

struct SwitchCase {
    const char* stored; // nullptr: no key at all
    bool off;
};

class SwitchOnLoad : public LoadedWindow, public ::testing::WithParamInterface<SwitchCase> {};

// Only the exact text "Off" switches a preference off.
TEST_P(SwitchOnLoad, OnlyExactOffCounts) {
    const SwitchCase c = GetParam();
    // An empty text still goes through SetIniValue(), which keeps it a case apart from no key at
    // all.
    if (c.stored) {
        const QString value = QString::fromLatin1(c.stored);
        SetIniValue(QStringLiteral("Preferences"), QStringLiteral("Splash"), value);
        SetIniValue(QStringLiteral("Preferences"), QStringLiteral("Tool Tips"), value);
        SetIniValue(QStringLiteral("Preferences"), QStringLiteral("Display"), value);
    }
    FrmMain& w = load();
    const PreferencesTab& p = *w.preferences;
    EXPECT_EQ(p.optSplashOff->isChecked(), c.off);
    EXPECT_EQ(p.optSplashOn->isChecked(), !c.off);
    EXPECT_EQ(p.optTipsOff->isChecked(), c.off);
    EXPECT_EQ(p.optTipsOn->isChecked(), !c.off);
    EXPECT_EQ(p.OptDisplayOff->isChecked(), c.off);
    EXPECT_EQ(p.OptDisplayOn->isChecked(), !c.off);
    // The Display switch also decides whether the logo strip shows.
    EXPECT_EQ(w.logo->picLED->isVisibleTo(&w), !c.off);
    // Setting the buttons while loading must not count as the user's choice.
    EXPECT_TRUE(globals().SplashPref.isEmpty());
    EXPECT_TRUE(globals().ToolTipsPref.isEmpty());
    EXPECT_TRUE(globals().DisplayPref.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Values, SwitchOnLoad,
                         ::testing::Values(SwitchCase{nullptr, false}, SwitchCase{"", false},
                                           SwitchCase{"On", false}, SwitchCase{"off", false},
                                           SwitchCase{"OFF", false}, SwitchCase{"Off", true}));

TEST_F(MainWindow, LoadSelectsTheWholeDisplayText) {
    create();
    frm->script->txtDisplay->setText(QStringLiteral("Enter Text Here!"));
    // Clears any selection first, so the one found after load() was made by load().
    frm->script->txtDisplay->deselect();
    load();
    EXPECT_EQ(frm->script->txtDisplay->selectedText(), QStringLiteral("Enter Text Here!"));
}

TEST_F(MainWindow, LoadIsCentredOnTheScreen) {
    FrmMain& w = load();
    const QRect screen = w.screen()->geometry();
    const QRect outer = w.frameGeometry();
    // QRect::center() rounds to whole pixels, and so does centring, so the two may differ by one.
    EXPECT_LE(std::abs(outer.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(outer.center().y() - screen.center().y()), 1);
}

TEST_F(MainWindow, SwitchingToMainFocusesAndSelectsTheDisplayText) {
    FrmMain& w = load();
    QLineEdit* txtDisplay = w.script->txtDisplay;
    txtDisplay->setText(QStringLiteral("Enter Text Here!"));
    w.TabMain->setCurrentTab(1);
    // Focus and selection are put elsewhere first, so that the effect of the switch can be seen.
    w.preferences->txtBrowser->setFocus();
    txtDisplay->deselect();

    // Going to Preferences leaves focus and selection alone; going to Main afterwards changes
    // both.
    w.TabMain->setCurrentTab(2);
    EXPECT_EQ(w.focusWidget(), w.preferences->txtBrowser);
    EXPECT_FALSE(txtDisplay->hasSelectedText());

    w.TabMain->setCurrentTab(0);
    EXPECT_EQ(w.focusWidget(), txtDisplay);
    EXPECT_EQ(txtDisplay->selectedText(), QStringLiteral("Enter Text Here!"));
}

TEST_F(MainWindow, SwitchingToMainWhileLoadingOnlySelects) {
    FrmMain& w = load();
    QLineEdit* txtDisplay = w.script->txtDisplay;
    txtDisplay->setText(QStringLiteral("abc"));
    w.TabMain->setCurrentTab(2);
    w.preferences->txtBrowser->setFocus();
    // While loading, the switch must not take the focus, though it still selects the text.
    w.document().setLoading(true);
    w.TabMain->setCurrentTab(0);
    EXPECT_NE(w.focusWidget(), txtDisplay);
    EXPECT_EQ(txtDisplay->selectedText(), QStringLiteral("abc"));
}

TEST_F(MainWindow, ActivationSetsTheToolbarButtonWidth) {
    FrmMain& w = load();
    // A width other than 47, so that the activation has something to put right.
    w.tbarMain->setButtonWidth(30);
    QEvent activate(QEvent::WindowActivate);
    // Sent straight to the window, so the test does not depend on a window system to activate it.
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.tbarMain->buttonWidth(), 47);
}

TEST_F(MainWindow, MarkModifiedEnablesTheDocumentButtonsUnlessLoading) {
    FrmMain& w = load();
    // Changes made while a document loads are not the user's, so markModified() must do nothing
    // then.
    w.document().setLoading(true);
    w.markModified();
    EXPECT_FALSE(w.saveEnabled());
    EXPECT_FALSE(globals().ScriptModified);
    w.document().setLoading(false);
    w.markModified();
    EXPECT_TRUE(w.tbarMain->isButtonEnabled(2));
    EXPECT_TRUE(w.saveEnabled());
    EXPECT_TRUE(w.tbarMain->isButtonEnabled(5));
    EXPECT_TRUE(globals().ScriptModified);
    // Turns off Save and leaves Preview enabled.
    w.DisableSaveButton();
    EXPECT_FALSE(w.saveEnabled());
    EXPECT_TRUE(w.tbarMain->isButtonEnabled(2));
}

TEST_F(MainWindow, ClosingWithSaveDisabledAsksNothingAndEnds) {
    FrmMain& w = load();
    // close() returns whether the window accepted the closing; here the exit goes through without
    // a question.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(w.isVisible());
    // Closing writes the switches that the settings file lacks, taken from the buttons, which both
    // stand at On.
    EXPECT_EQ(GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Tool Tips")),
              QStringLiteral("On"));
    EXPECT_EQ(GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Splash")),
              QStringLiteral("On"));
}

TEST_F(MainWindow, ClosingCancelledKeepsTheWindowAndAsksAgain) {
    FrmMain& w = load();
    w.EnableDocumentButtons();
    // setChecked() emits the button's toggled signal without a click, and that is enough to record
    // the choice.
    w.preferences->optTipsOff->setChecked(true);
    // Two answers for two attempts: a cancelled close must leave the window ready to ask again.
    dialogs.answerMessage(MsgAnswer::Cancel);
    dialogs.answerMessage(MsgAnswer::Cancel);

    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());

    ASSERT_EQ(dialogs.shown().size(), 2);
    for (const ScriptedDialogs::Shown& shown : dialogs.shown()) {
        EXPECT_EQ(shown.text, QStringLiteral("Save changes made?"));
        EXPECT_EQ(shown.title, QStringLiteral("Save Changes?"));
        EXPECT_EQ(shown.buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(shown.icon, MsgIcon::Question);
    }
    EXPECT_FALSE(programEnded);
    EXPECT_TRUE(w.saveEnabled());
    // The choice stays recorded for a later exit, but nothing reaches the file.
    EXPECT_EQ(globals().ToolTipsPref, QStringLiteral("Off"));
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("lumetta.ini"))));
}

} // namespace
