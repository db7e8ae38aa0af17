#pragma once

#include "platform/Sound.h"

#include <QWidget>

#include <array>
#include <functional>

class PictureBox;
class QLabel;
class QTimer;
class ThreeDPanel;

// The window shown at start: a fixed picture sequence with one sound, run by
// one timer, after which it closes and hands over to the main window. It takes
// no mouse or keyboard input, so nothing shortens the sequence.
class FrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit FrmSplash(QWidget* parent = nullptr);

    ThreeDPanel* SSPanel1 = nullptr;
    std::array<PictureBox*, 6> picSplash{};
    QLabel* lblversion = nullptr;
    QTimer* Timer1 = nullptr;

    // The sequence's state, kept between ticks.
    qint16 SplashStep = 0;        // the step the next tick runs
    qint16 SplashRepeat = 0;      // how often the last step has run
    qint16 SplashSoundResult = 0; // non-zero once the sound has started

    // How the sound is played and how the main window comes up; tests replace
    // them to watch the sequence.
    std::function<bool(const QString&, SoundMode)> playSound = PlaySoundFile;
    std::function<void()> showMainWindow;

    void Form_Load();
    void Timer1_Timer();
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Creates the splash window, which deletes itself once it has closed, and
// runs its load (centred, shown, sequence started).
FrmSplash* ShowSplashWindow();
