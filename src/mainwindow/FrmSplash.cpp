/*
 * Plays a timed sequence of six pictures and one sound in a black frameless window, then brings up
 * the main window. The constructor stacks the pictures with only the first one visible, and
 * Form_Load shows the window and starts the single timer. From then on each tick runs the step
 * held in SplashStep and, where needed, sets a new wait before the next. The last step closes the
 * window, and closeEvent calls Form_Unload, which runs showMainWindow.
 */
#include "mainwindow/FrmSplash.h"

#include "artwork/Artwork.h"
#include "core/Hourglass.h"
#include "core/Program.h"
#include "core/Units.h"
#include "mainwindow/Startup.h"
#include "platform/Fonts.h"
#include "platform/PictureBox.h"
#include "platform/Screen.h"
#include "platform/ThreeD.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {
struct PicturePlace {
    int left, top, width, height;
    bool visible;
};

// Within the panel, in twips; the pictures that come later lie in front.
constexpr std::array<PicturePlace, 6> picturePlaces{{
    {225, 435, 5250, 3495, true},
    {225, 435, 5250, 2400, false},
    {1110, 885, 675, 705, false},
    {735, 810, 2175, 2070, false},
    {690, 765, 2220, 2100, false},
    {225, 435, 5250, 3495, false},
}};
// The pictures are created in this order, and a sibling created later is stacked in front. Picture
// 5 covers the same area as picture 0, so 3 and 4 have to come after it; in plain index order it
// would hide them in steps 4 and 5.
constexpr std::array<int, 6> backToFront{0, 1, 2, 5, 4, 3};
} // namespace

FrmSplash::FrmSplash(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Welcome To Lumetta!"));
    setWindowIcon(QIcon(QPixmap::fromImage(artwork::splashIcon())));
    setFixedSize(twipsToPixels(5715), twipsToPixels(4545));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    showMainWindow = ShowMainWindow;

    SSPanel1 = new ThreeDPanel(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setGeometry(twipsRect(-15, 15, 5715, 4500));
    SSPanel1->setBackColor(Qt::black);

    for (int k : backToFront) {
        const PicturePlace& place = picturePlaces[k];
        auto* pic = new PictureBox(SSPanel1);
        pic->setObjectName(QStringLiteral("picSplash(%1)").arg(k));
        pic->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
        pic->setBackColor(Qt::black);
        pic->setPicture(artwork::splashPicture(k));
        pic->setVisible(place.visible);
        picSplash[k] = pic;
    }

    lblversion = new QLabel(QStringLiteral("v 1.4"), SSPanel1);
    lblversion->setObjectName(QStringLiteral("lblversion"));
    lblversion->setGeometry(twipsRect(4695, 3990, 795, 285));
    lblversion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblversion->setFont(ClassicFont(9.75, true));
    lblversion->setAutoFillBackground(true);
    QPalette labelPalette = lblversion->palette();
    labelPalette.setColor(QPalette::Window, Qt::black);
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    lblversion->setPalette(labelPalette);

    // Every click lands on the window itself, which does nothing with it.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    // The steps of the sequence add up; each must come at its time.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &FrmSplash::Timer1_Timer);
}

void FrmSplash::Form_Load() {
    CentreOnScreen(*this);
    show();
    Timer1->start();
}

// A new interval counts from the tick that sets it, so after Form_Load the steps come at about
// 250, 2250, 3750, 5750, 7750 and 8500 ms. Step 5 runs again at 10500 ms and closes the window.
void FrmSplash::Timer1_Timer() {
    QString directory = programDirectory();
    if (!directory.endsWith(u'/'))
        directory += u'/';

    // Pictures 2, 3 and 4 last for one tick; a step that wants one shows it again below.
    picSplash[2]->hide();
    picSplash[3]->hide();
    picSplash[4]->hide();

    switch (SplashStep) {
    case 0:
        Timer1->setInterval(2000);
        break;
    case 1:
        picSplash[1]->show();
        Timer1->setInterval(1500);
        if (SplashSoundResult == 0)
            SplashSoundResult =
                playSound(directory + QStringLiteral("corny.wav"), SoundMode::Async) ? 1 : 0;
        break;
    case 2:
        Timer1->setInterval(2000);
        picSplash[2]->show();
        break;
    case 3:
        picSplash[1]->hide();
        break;
    case 4:
        Timer1->setInterval(750);
        picSplash[5]->show();
        picSplash[1]->hide();
        picSplash[3]->show();
        break;
    case 5:
        Timer1->setInterval(2000);
        picSplash[4]->show();
        // Takes back the increment at the end, so step 5 comes round again. SplashRepeat is 0 on
        // its first pass and 1 on the second, which closes the window.
        --SplashStep;
        if (SplashRepeat == 1) {
            // Stopped first, since showMainWindow runs inside close() and a tick during it would
            // run this step again.
            Timer1->stop();
            HourglassOn();
            close();
        }
        ++SplashRepeat;
        break;
    default:
        break;
    }
    ++SplashStep;
}

void FrmSplash::Form_Unload() {
    if (showMainWindow)
        showMainWindow();
}

// Only the sequence closes the window; a close asked for by the window
// system (a key such as Alt+F4 among them) is refused.
void FrmSplash::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void FrmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
}
void FrmSplash::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}
void FrmSplash::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void FrmSplash::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void FrmSplash::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

// The caller gets a plain pointer that dangles once the closed window has deleted itself. A
// replacement for playSound has to be in place before step 1, about 2250 ms after the load.
FrmSplash* ShowSplashWindow() {
    auto* splash = new FrmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->Form_Load();
    return splash;
}
