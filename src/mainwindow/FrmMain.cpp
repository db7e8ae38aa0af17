#include "mainwindow/FrmMain.h"

#include "artwork/Artwork.h"
#include "core/Colour.h"
#include "core/Hourglass.h"
#include "core/Program.h"
#include "core/Settings.h"
#include "core/Units.h"
#include "mainwindow/HelpBalloon.h"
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
    shape->setAutoFillBackground(true);
    QPalette pal = shape->palette();
    pal.setColor(QPalette::Window, LightGrey);
    shape->setPalette(pal);
    shape->lower();
}
} // namespace

FrmMain* frmMain() {
    return instance;
}

FrmMain::FrmMain(QWidget* parent) : QWidget(parent) {
    instance = this;
    setObjectName(QStringLiteral("frmMain"));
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
        imglstMask.addLater([k] { return artwork::ledMask(k); });
        imglstSprite.addLater([k] { return artwork::ledSprite(k); });
    }

    logo = new LogoStrip(*this);
    buildToolbar();
    buildTabs();
    buildPopupMenu();
    buildTimers();

    script = new ScriptEditor(*this, mainPage);
    help = new HelpBalloon(*this);
    pictures = new PictureEditor(*this, mainPage);
    options = new OptionsTab(*this, optionsPage);
    preferences = new PreferencesTab(*this, preferencesPage);
    commands = new ProjectCommands(*this);
    connect(tbarMain, &Toolbar::buttonClick, commands, &ProjectCommands::tbarMain_ButtonClick);
    connect(TabMain, &TabControl::tabClick, this, &FrmMain::tabMain_Click);
    connect(tmrLumo, &QTimer::timeout, logo, &LogoStrip::tmrLumo_Timer);
    connect(tmrLED, &QTimer::timeout, options, &OptionsTab::tmrLED_Timer);
    tmrLumo->start();
    tmrLED->start();
    script->txtDisplay->installEventFilter(this);
}

FrmMain::~FrmMain() {
    if (instance == this)
        instance = nullptr;
}

void FrmMain::buildToolbar() {
    for (int k = 1; k <= 7; ++k)
        ilistMain.add(artwork::toolbarImage(k));
    tbarMain = new Toolbar(this);
    tbarMain->setObjectName(QStringLiteral("tbarMain"));
    tbarMain->setGeometry(twipsRect(1950, 195, 4965, 840));
    struct Button {
        const char* caption;
        const char* tip;
        int image;
    };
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
    setDocumentButtons(false);
    // In front of the logo strip, over its black band.
    tbarMain->raise();
}

void FrmMain::buildTabs() {
    TabMain = new TabControl(this);
    TabMain->setObjectName(QStringLiteral("TabMain"));
    TabMain->setGeometry(twipsRect(75, 1230, 8535, 4890));
    mainPage = TabMain->addTab(QStringLiteral("Main"));
    optionsPage = TabMain->addTab(QStringLiteral("Options"));
    preferencesPage = TabMain->addTab(QStringLiteral("Preferences"));
    TabMain->tabBar()->setFont(ClassicFont());
    addPageShape(mainPage, "Shape3", 4590);
    addPageShape(optionsPage, "Shape2", 4590);
    addPageShape(preferencesPage, "Shape1", 4575);
}

void FrmMain::buildPopupMenu() {
    mnuMain = new QMenu(QStringLiteral("Popup"), this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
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
    mnuCancel = item("mnuCancel", "C&ancel Menu");
}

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
    tbarMain->setButtonEnabled(2, enabled);
    tbarMain->setButtonEnabled(4, enabled);
    tbarMain->setButtonEnabled(5, enabled);
}

void FrmMain::EnableDocumentButtons() {
    setDocumentButtons(true);
}

void FrmMain::DisableSaveButton() {
    tbarMain->setButtonEnabled(4, false);
}

void FrmMain::markModified() {
    if (FormLoading)
        return;
    EnableDocumentButtons();
    globals().ScriptModified = true;
}

bool FrmMain::saveEnabled() const {
    return tbarMain->isButtonEnabled(4);
}

void FrmMain::Form_Load() {
    ProgramState& g = globals();
    g.DebugMode = false;
    FormLoading = true;

    preferences->txtBrowser->setText(
        GetIniPath(QStringLiteral("File Locations"), QStringLiteral("Default Browser")));
    preferences->txtWorkingDir->setText(
        GetIniPath(QStringLiteral("File Locations"), QStringLiteral("Working Directory")));

    const QString off = QStringLiteral("Off");
    g.SplashPref = GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Splash"));
    (g.SplashPref == off ? preferences->optSplashOff : preferences->optSplashOn)->setChecked(true);
    g.SplashPref.clear();

    g.ToolTipsPref = GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Tool Tips"));
    (g.ToolTipsPref == off ? preferences->optTipsOff : preferences->optTipsOn)->setChecked(true);
    g.ToolTipsPref.clear();

    g.DisplayPref = GetIniValue(QStringLiteral("Preferences"), QStringLiteral("Display"));
    const bool displayOff = g.DisplayPref == off;
    (displayOff ? preferences->OptDisplayOff : preferences->OptDisplayOn)->setChecked(true);
    logo->picLED->setVisible(!displayOff);
    g.DisplayPref.clear();

    options->fillLists();
    script->txtStartSpace->setText(QStringLiteral("5"));
    script->txtEndSpace->setText(QStringLiteral("5"));
    script->txtDelay->setText(QStringLiteral("50"));
    options->setLoadDefaults();
    options->setSampleColours(ParseColour(QStringLiteral("128,128,128")),
                              ParseColour(QStringLiteral("192,192,192")));

    tbarMain->setButtonWidth(47);
    script->txtDisplay->setSelection(0, int(script->txtDisplay->text().size()));

    CentreOnScreen(*this);
    show();
    QCoreApplication::processEvents();
    // The window's frame is known only once it is shown.
    CentreOnScreen(*this);
    HourglassOff();
    FormLoading = false;
}

void FrmMain::Form_Activate() {
    QCoreApplication::processEvents();
    tbarMain->setButtonWidth(47);
}

void FrmMain::tabMain_Click(int) {
    if (TabMain->currentTab() != 0)
        return;
    QLineEdit* txtDisplay = script->txtDisplay;
    if (!FormLoading)
        txtDisplay->setFocus();
    QCoreApplication::processEvents();
    txtDisplay->setSelection(0, int(txtDisplay->text().size()));
}

void FrmMain::Form_Unload(int& Cancel) {
    if (!ExitProgram())
        Cancel = 1;
}

// A line edit drops its selection when its window becomes active while it
// has no focus; the selection that the load and the tab switch make stays.
bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == script->txtDisplay && event->type() == QEvent::WindowActivate)
        return true;
    return QWidget::eventFilter(watched, event);
}

bool FrmMain::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void FrmMain::closeEvent(QCloseEvent* event) {
    int Cancel = 0;
    Form_Unload(Cancel);
    if (Cancel)
        event->ignore();
    else
        event->accept();
}
