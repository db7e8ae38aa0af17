#include "mainwindow/FrmMain.h"

#include "artwork/Artwork.h"
#include "core/Program.h"
#include "core/Units.h"
#include "options/OptionsTab.h"
#include "output/ProjectCommands.h"
#include "mainwindow/PreferencesTab.h"
#include "pictures/PictureEditor.h"
#include "platform/TabControl.h"
#include "platform/Toolbar.h"
#include "script/ScriptEditor.h"

#include <QMenu>
#include <QTimer>

namespace {
FrmMain* instance = nullptr;
} // namespace

FrmMain* frmMain() { return instance; }

FrmMain::FrmMain(QWidget* parent) : QWidget(parent) {
    instance = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Lumetta 1.4"));
    setFixedSize(581, 444);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);

    TabMain = new TabControl(this);
    TabMain->setObjectName(QStringLiteral("TabMain"));
    TabMain->setGeometry(twipsRect(75, 1230, 8535, 4890));
    mainPage = TabMain->addTab(QStringLiteral("Main"));
    optionsPage = TabMain->addTab(QStringLiteral("Options"));
    preferencesPage = TabMain->addTab(QStringLiteral("Preferences"));

    buildToolbar();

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

    mnuMain = new QMenu(QStringLiteral("Popup"), this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));

    script = new ScriptEditor(*this, mainPage);
    pictures = new PictureEditor(*this, mainPage);
    options = new OptionsTab(*this, optionsPage);
    preferences = new PreferencesTab(*this, preferencesPage);
    commands = new ProjectCommands(*this);
    connect(tbarMain, &Toolbar::buttonClick, commands, &ProjectCommands::tbarMain_ButtonClick);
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
                              {"Open", "Open A LED File", 3},    {"Save", "Save LED File", 4},
                              {"Compile", "Compile Applet", 5},  {"Help", "Help", 6},
                              {"Quit", "Quit The Program", 7}};
    for (const Button& b : buttons)
        tbarMain->addButton(QString::fromLatin1(b.caption), QString::fromLatin1(b.tip),
                            ilistMain.image(b.image));
    tbarMain->setButtonEnabled(2, false);
    tbarMain->setButtonEnabled(4, false);
    tbarMain->setButtonEnabled(5, false);
}

void FrmMain::EnableDocumentButtons() {
    tbarMain->setButtonEnabled(2, true);
    tbarMain->setButtonEnabled(4, true);
    tbarMain->setButtonEnabled(5, true);
}

void FrmMain::DisableSaveButton() { tbarMain->setButtonEnabled(4, false); }

void FrmMain::markModified() {
    if (FormLoading)
        return;
    EnableDocumentButtons();
    globals().ScriptModified = true;
}

bool FrmMain::saveEnabled() const { return tbarMain->isButtonEnabled(4); }

void FrmMain::Form_Load() { show(); }
