#pragma once

#include <QObject>

#include <array>

class PictureBox;
class QWidget;

// The control pad: picControl(0) shows the eleven function buttons, and
// picControl(1..11) are their pressed images, hidden in front of it.
class ControlPad : public QObject {
    Q_OBJECT
public:
    explicit ControlPad(QWidget* page);

    // The function button under a point of the pad, in twips from its top-left
    // corner; 0 when the point hits none. Bounds are inclusive.
    static int hitTest(double x, double y);

    // Shows the pressed image of the button under the point for the press
    // time, handling no events meanwhile, and returns the button's code (0 on
    // a miss, which shows nothing).
    int press(double x, double y);

    std::array<PictureBox*, 12> picControl{};
    // How long a pressed image shows.
    int pressMilliseconds = 300;

signals:
    // A press on the pad or a pressed image; x and y in twips.
    void mouseDown(int index, int button, int shift, double x, double y);
    void clicked(int index);
};
