/*
 * Builds the main window, creates the parts that do the work on its three tab pages, and connects
 * them. The constructor makes the widgets, menu and timers first, then the parts that take them as
 * arguments, then the connections; Form_Load fills in settings and defaults afterwards and shows
 * the window. Modified and saved states live in the shared document, whose signals switch the
 * toolbar buttons. Many of the remaining methods pass a request on to the part that owns the data,
 * so that callers need not know the parts. Closing the window goes through ExitProgram, which can
 * refuse.
 */
#include "mainwindow/FrmMain.h"

#include "artwork/Artwork.h"
#include "core/Colour.h"
#include "core/Hourglass.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "core/Units.h"
#include "mainwindow/LogoStrip.h"
#include "mainwindow/PreferencesTab.h"
#include "mainwindow/Startup.h"
#include "options/OptionsTab.h"
#include "output/ProjectCommands.h"
#include "pictures/PictureEditor.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/TabControl.h"
#include "platform/TextBox.h"
#include "platform/Toolbar.h"
#include "script/HelpBalloon.h"
#include "script/ScriptEditor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace {
// The window that frmMain() hands out, set by the constructor and cleared by the destructor.
FrmMain* instance = nullptr;

const QColor LightGrey(192, 192, 192);

// The light-grey rectangle behind a tab page's controls, edged like a page.
// Mouse moves pass through it to the page, as they would through a drawn shape.
void addPageShape(QWidget* page, const char* name, int heightTwips) {
    auto* shape = new QFrame(page);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setGeometry(twipsRect(0, 300, 8535, heightTwips));
    shape->setFrameStyle(QFrame::Panel | QFrame::Raised);
    shape->setLineWidth(1);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Without this the frame would not paint the Window colour set below.
    shape->setAutoFillBackground(true);
    QPalette pal = shape->palette();
    pal.setColor(QPalette::Window, LightGrey);
    shape->setPalette(pal);
    // Goes to the bottom of the page's stacking order, so that controls on the same page stay
    // visible.
    shape->lower();
}
} // namespace

// Null before the window is constructed and after it is destroyed, so callers at those times must
// check.
FrmMain* frmMain() {
    return instance;
}

FrmMain::FrmMain(QWidget* parent) : QWidget(parent) {
    // Set before any part is built: frmMain() already answers during construction, although
    // members such as script are not ready yet.
    instance = this;
    setObjectName(QStringLiteral("frmMain"));
    // CustomizeWindowHint turns off the default title bar buttons, and the flags then name the
    // wanted ones. Maximize is left out, in keeping with the fixed size below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Lumetta 1.4"));
    setWindowIcon(QIcon(QPixmap::fromImage(artwork::mainWindowIcon())));
    setFixedSize(581, 444);
    setFont(ClassicFont());
    setAutoFillBackground(true);

    // The LED sample's frames are first needed by its first tick.
    for (int k = 1; k <= 8; ++k) {
        // The number is captured by value, because the function may run after the loop has ended.
        // Mask and sprite are added in the same order, so equal positions belong together.
        imglstMask.addLater([k] { return artwork::ledMask(k); });
        imglstSprite.addLater([k] { return artwork::ledSprite(k); });
    }

    // The logo has to exist before buildToolbar, which captures its pointer. The tabs, menu and
    // timers come before the parts below, whose constructors take pages, actions and timers.
    logo = new LogoStrip(*this);
    buildToolbar();
    buildTabs();
    buildPopupMenu();
    buildTimers();

    const SharedServices services{doc, cmDlg};
    script = new ScriptEditor(services, imglstScript, *tmrHelp,
                              {mnuMain, mnuCut, mnuCopy, mnuPaste, mnuColor, mnuDelete}, mainPage);
    // The function reads preferences when it is called, not here. That member is set only a few
    // lines below, so the balloon must not ask before the constructor is through.
    help = new HelpBalloon(*script, *tmrHelp, *tmrMoreHelp,
                           [this] { return preferences->optTipsOn->isChecked(); });
    pictures = new PictureEditor(mainPage);
    options = new OptionsTab(services, imglstMask, imglstSprite, optionsPage);
    preferences = new PreferencesTab(cmDlg, preferencesPage);
    commands = new ProjectCommands(*this, services);
    // Needs all the parts, since it connects to members of script, pictures, options and
    // preferences.
    wireParts();
    // Timeouts arrive through the event loop, so starting the timers here brings no tick into the
    // running constructor.
    tmrLumo->start();
    tmrLED->start();
    script->txtDisplay->installEventFilter(this);
}

void FrmMain::wireParts() {
    // The toolbar shows the document's state: Preview and Compile come on
    // with the first change and stay on; Save follows the unsaved changes.
    connect(&doc, &Document::modified, this, [this] { setDocumentButtons(true); });
    connect(&doc, &Document::clean, this,
            [this] { tbarMain->setButtonEnabled(ToolbarButton::Save, false); });

    connect(tbarMain, &Toolbar::buttonClick, commands, &ProjectCommands::tbarMain_ButtonClick);
    // The answer of ExitProgram is dropped here; only the closing of the window needs it, in
    // Form_Unload.
    connect(commands, &ProjectCommands::quitRequested, this, [] { ExitProgram(); });
    connect(TabMain, &TabControl::tabClick, this, &FrmMain::tabMain_Click);
    connect(TabMain, &TabControl::mouseMove, help, &HelpBalloon::TabMain_MouseMove);
    connect(tmrLumo, &QTimer::timeout, logo, &LogoStrip::tmrLumo_Timer);
    // The Paste item is refreshed on the strip's tick and so needs no timer of its own.
    connect(logo, &LogoStrip::ticked, script->popup, &PopupCommands::refreshPaste);
    connect(tmrLED, &QTimer::timeout, options, &OptionsTab::tmrLED_Timer);

    // The editor needs an answer back, so this is a function it calls instead of a signal. The
    // flag is read afresh at each call.
    script->pictureChanged = [this] {
        return pictures->PictureChanged;
    };
    connect(pictures, &PictureEditor::pictureApplied, script, &ScriptEditor::showPicture);
    connect(pictures, &PictureEditor::closed, script, &ScriptEditor::focusDisplay);

    connect(preferences, &PreferencesTab::displaySwitched, logo, &LogoStrip::setDisplay);
    connect(preferences, &PreferencesTab::workingDirectoryChooserWanted, commands,
            &ProjectCommands::ShowWorkingDirectoryChooser);
}

FrmMain::~FrmMain() {
    // A window constructed later may have taken over the pointer; destroying the older one must
    // not clear it.
    if (instance == this)
        instance = nullptr;
}

void FrmMain::buildToolbar() {
    for (int k = 1; k <= ToolbarButton::Count; ++k)
        ilistMain.add(artwork::toolbarImage(k));
    tbarMain = new Toolbar(this);
    tbarMain->setObjectName(QStringLiteral("tbarMain"));
    tbarMain->setGeometry(twipsRect(1950, 195, 4965, 840));
    struct Button {
        const char* caption;
        const char* tip;
        int image;
    };
    // The rows are in display order, left to right, and the image numbers are independent of it:
    // New stands first with image 2, Preview second with image 1.
    const Button buttons[] = {{"New", "New Lumetta Applet", 2}, {"Preview", "Preview", 1},
                              {"Open", "Open A LED File", 3},   {"Save", "Save LED File", 4},
                              {"Compile", "Compile Applet", 5}, {"Help", "Help", 6},
                              {"Quit", "Quit The Program", 7}};
    for (const Button& b : buttons)
        tbarMain->addButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.tip),
                            ilistMain.masked(b.image));
    // Toolbar buttons never take the focus from the control being edited.
    for (int k = 1; k <= tbarMain->buttonCount(); ++k)
        tbarMain->button(k)->setFocusPolicy(Qt::NoFocus);
    // A new window has nothing to save or preview yet. This sets the buttons directly, since the
    // document's signals are connected only later, in wireParts.
    setDocumentButtons(false);
    // In front of the logo strip, over its black band: the strip need not
    // paint what the buttons hide.
    tbarMain->raise();
    // The area comes in the toolbar's own coordinates and is shifted by its position in the
    // window. At 1950 and 195 twips, which are 130 and 13 pixels, the toolbar's corner (0, 0) is
    // passed on as (130, 13).
    connect(tbarMain, &Toolbar::opaqueAreaChanged, logo, [toolbar = tbarMain, strip = logo] {
        strip->setCoveredArea(toolbar->opaqueArea().translated(toolbar->pos()));
    });
}

void FrmMain::buildTabs() {
    TabMain = new TabControl(this);
    TabMain->setObjectName(QStringLiteral("TabMain"));
    TabMain->setGeometry(twipsRect(75, 1230, 8535, 4890));
    // tabMain_Click acts on tab 0 and turns to the script editor, which sits on this page, so the
    // order of the tabs matters.
    mainPage = TabMain->addTab(QStringLiteral("Main"));
    optionsPage = TabMain->addTab(QStringLiteral("Options"));
    preferencesPage = TabMain->addTab(QStringLiteral("Preferences"));
    TabMain->tabBar()->setFont(ClassicFont());
    // The shape starts at 300 twips, and 300 + 4590 = 4890 is the height given to TabMain. The
    // Preferences shape is 15 twips, one pixel, shorter.
    addPageShape(mainPage, "Shape3", 4590);
    addPageShape(optionsPage, "Shape2", 4590);
    addPageShape(preferencesPage, "Shape1", 4575);
}

void FrmMain::buildPopupMenu() {
    mnuMain = new QMenu(QStringLiteral("Popup"), this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    // Entries appear in the order of these calls. The object name identifies an action
    // independently of its caption.
    const auto item = [this](const char* name, const char* caption) {
        QAction* action = mnuMain->addAction(QString::fromLatin1(caption));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuCut = item("mnuCut", "Cut");
    mnuCopy = item("mnuCopy", "Copy");
    mnuPaste = item("mnuPaste", "Paste");
    mnuPaste->setEnabled(false);
    mnuMain->addSeparator()->setObjectName(QStringLiteral("mnuSeparator2"));
    mnuColor = item("mnuColor", "Change &Color");
    mnuDelete = item("mnuDelete", "&Delete");
    mnuMain->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
    // Has no handler in this class and is not handed to the script editor; choosing an entry
    // closes the menu by itself.
    mnuCancel = item("mnuCancel", "C&ancel Menu");
}

// The timers are only created here, owned by the window. The constructor starts tmrLumo and
// tmrLED; the two help timers are passed on stopped to the parts that use them.
void FrmMain::buildTimers() {
    const auto timer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        return t;
    };
    tmrLumo = timer("tmrLumo", 200);
    tmrLED = timer("tmrLED", 600);
    tmrHelp = timer("tmrHelp", 700);
    tmrMoreHelp = timer("tmrMoreHelp", 700);
}

// Preview, Save and Compile: the buttons that need something to work on.
void FrmMain::setDocumentButtons(bool enabled) {
    for (int button : {ToolbarButton::Preview, ToolbarButton::Save, ToolbarButton::Compile})
        tbarMain->setButtonEnabled(button, enabled);
}

// Tells the document only. The buttons are switched by the connections in wireParts, which keeps
// button and document state from drifting apart.
void FrmMain::EnableDocumentButtons() {
    doc.markUnsaved();
}

void FrmMain::DisableSaveButton() {
    doc.markClean();
}

void FrmMain::markModified() {
    doc.markModified();
}

// Answers from the document and not from the button itself.
bool FrmMain::saveEnabled() const {
    return doc.isModified();
}

// Refers to the editor's own list, so it changes with every edit. Copy it when the lines are
// needed after clearScript().
const QStringList& FrmMain::scriptLines() const {
    return script->lstscript;
}

// Extends the list without rebuilding the view; showScript() does that, once, after the last lines
// have been added.
void FrmMain::appendScriptLines(const QStringList& lines) {
    script->lstscript.append(lines);
}

void FrmMain::clearScript() {
    script->clearScript();
}

void FrmMain::showScript() {
    script->RebuildScriptView();
}

void FrmMain::clearDisplayText() {
    script->txtDisplay->setText(QString());
}

// Leaves the document's modified state and the preferences as they are; those are changed through
// other calls.
void FrmMain::resetForNewProject() {
    pictures->resetForNewProject();
    script->clearScript();
    script->resetPanel();
    options->setNewDefaults();
}

AppletOptions FrmMain::appletOptions() const {
    return options->values();
}

void FrmMain::setAppletOptions(const AppletOptions& values) {
    options->setValues(values);
    // Comes after setValues() so that it works with the new values.
    options->colourSample();
}

QString FrmMain::browser() const {
    return preferences->txtBrowser->text();
}

void FrmMain::setBrowser(const QString& path) {
    preferences->txtBrowser->setText(path);
}

QString FrmMain::workingDirectory() const {
    return preferences->txtWorkingDir->text();
}

void FrmMain::setWorkingDirectory(const QString& path) {
    preferences->txtWorkingDir->setText(path);
}

void FrmMain::Form_Load() {
    ProgramState& g = globals();
    g.DebugMode = false;
    // Stays set until the end of the load. Meanwhile tabMain_Click does not move the focus to the
    // display text.
    doc.setLoading(true);

    logo->setDisplay(preferences->loadSettings());

    options->fillLists();
    script->setLoadDefaults();
    options->setLoadDefaults();
    options->setSampleColours(ParseColour(QStringLiteral("128,128,128")),
                              ParseColour(QStringLiteral("192,192,192")));

    tbarMain->setButtonWidth(47);
    script->selectDisplayText();

    CentreOnScreen(*this);
    show();
    // Lets the window system deal with the shown window before it is centred again. An activation
    // event may arrive here, so Form_Activate can run in the middle of the load.
    QCoreApplication::processEvents();
    // The window's frame is known only once it is shown.
    CentreOnScreen(*this);
    HourglassOff();
    // Cleared last, so that events handled by processEvents() above still count as part of the
    // load.
    doc.setLoading(false);
}

void FrmMain::Form_Activate() {
    // Other pending events are handled inside this call, so the window's state may have changed
    // when it returns.
    QCoreApplication::processEvents();
    tbarMain->setButtonWidth(47);
}

void FrmMain::tabMain_Click(int) {
    if (TabMain->currentTab() != 0)
        return;
    if (!doc.isLoading())
        script->focusDisplay();
    // Events left over from the focus change are handled first, which makes the selection the last
    // step.
    QCoreApplication::processEvents();
    script->selectDisplayText();
}

// Cancel is only ever set to 1, when ExitProgram() refuses, so the caller has to start with 0.
void FrmMain::Form_Unload(int& Cancel) {
    if (!ExitProgram())
        Cancel = 1;
}

// A line edit drops its selection when its window becomes active while it
// has no focus; the selection that the load and the tab switch make stays.
bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the event from the line edit; its other events pass through. The filter
    // is installed after script is created, so the pointer is valid here.
    if (watched == script->txtDisplay && event->type() == QEvent::WindowActivate)
        return true;
    return QWidget::eventFilter(watched, event);
}

bool FrmMain::event(QEvent* event) {
    // The base class goes first, so that its own handling of the activation is finished before
    // Form_Activate processes further events.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void FrmMain::closeEvent(QCloseEvent* event) {
    int Cancel = 0;
    Form_Unload(Cancel);
    // An ignored close event keeps the window open; an accepted one lets Qt close it.
    if (Cancel)
        event->ignore();
    else
        event->accept();
}
