#pragma once

#include "platform/Sound.h"

#include <QWidget>

#include <functional>

class PictureBox;
class QLabel;
class QPushButton;

// The about box: a photograph, a credit line and one button. It opens only
// through a hidden gesture on the main window's logo; the same gesture on the
// photograph plays a short sound.
class Author : public QWidget {
    Q_OBJECT
public:
    explicit Author(QWidget* parent = nullptr);

    PictureBox* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;

    // How the sound is played; tests replace it.
    std::function<bool(const QString&, SoundMode)> playSound = PlaySoundFile;

    void Form_Load();
    void Command1_Click();
    void Picture1_MouseUp(int Button, int Shift, double X, double Y);

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Shows the about box, not modal: loads it (centred) when it is not loaded,
// else shows the one that is open again. Closing it unloads it.
Author* ShowAuthor();
