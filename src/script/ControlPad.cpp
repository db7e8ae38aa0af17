/*
 * Builds the control pad from one picture and eleven pressed images, reports mouse input on them,
 * and maps a point on the pad to a function code. A press looks up the code, shows the matching
 * image for a fixed time while blocking the thread, and hides it again. The function code doubles
 * as index into the boxes and their rectangles, so these orders must agree.
 */
#include "script/ControlPad.h"

#include "artwork/Artwork.h"
#include "core/Units.h"
#include "platform/PictureBox.h"
#include "script/ScriptLine.h"

#include <QElapsedTimer>
#include <QRect>

#include <chrono>
#include <thread>

namespace {

struct HitArea {
    int code;
    int xFrom, xTo, yFrom, yTo;
};

using namespace script;
// The areas do not overlap, so their order does not matter. The point (1000, 100) hits ScrollUp,
// while (1000, 270) falls into the gap between 255 and 285 and hits nothing.
constexpr HitArea hitAreas[] = {
    {ScrollUp, 950, 1380, 15, 255},       {OverScrollUp, 600, 1695, 285, 525},
    {ScrollRight, 2025, 2280, 930, 1365}, {OverScrollRight, 1770, 1995, 585, 1710},
    {ScrollDown, 950, 1365, 2040, 2295},  {OverScrollDown, 600, 1695, 1770, 1995},
    {ScrollLeft, 0, 240, 915, 1365},      {OverScrollLeft, 300, 510, 585, 1710},
    {Pause, 585, 915, 975, 1320},         {Show, 975, 1290, 975, 1320},
    {Clear, 1365, 1710, 975, 1320},
};

// Positions on the page, indexed by function code, with the whole pad at 0. The hit areas above
// count from the pad's own corner instead.
constexpr QRect pressedRects[12] = {
    twipsRect(150, 465, 2385, 2340), twipsRect(735, 465, 1215, 570),
    twipsRect(675, 480, 1230, 555),  twipsRect(1920, 960, 570, 1245),
    twipsRect(1920, 990, 615, 1320), twipsRect(705, 2205, 1200, 570),
    twipsRect(765, 2190, 1260, 630), twipsRect(165, 1020, 570, 1230),
    twipsRect(255, 1035, 540, 1275), twipsRect(765, 1455, 390, 390),
    twipsRect(1155, 1425, 390, 390), twipsRect(1545, 1470, 390, 390),
};

} // namespace

// The boxes are children of the page, which deletes them; picControl only refers to them.
ControlPad::ControlPad(QWidget* page) : QObject(page) {
    for (int k = 0; k <= 11; ++k) {
        auto* box = new PictureBox(page);
        box->setObjectName(QStringLiteral("picControl(%1)").arg(k));
        box->setGeometry(pressedRects[k]);
        box->setBackColor(QColor(192, 192, 192));
        // A pressed image is first needed by its first press.
        if (k == 0)
            box->setPicture(artwork::controlPad());
        else
            box->setPictureLater([k] { return artwork::pressedImage(k); });
        box->setVisible(k == 0);
        if (k > 0)
            box->raise();
        connect(box, &PictureBox::mouseDown, this,
                [this, k](int button, int shift, double x, double y) {
                    emit mouseDown(k, button, shift, pixelsToTwips(x), pixelsToTwips(y));
                });
        connect(box, &PictureBox::clicked, this, [this, k] { emit clicked(k); });
        picControl[k] = box;
    }
}

int ControlPad::hitTest(double x, double y) {
    for (const HitArea& a : hitAreas)
        if (x >= a.xFrom && x <= a.xTo && y >= a.yFrom && y <= a.yTo)
            return a.code;
    return script::NoFunction;
}

int ControlPad::press(double x, double y) {
    const int code = hitTest(x, y);
    if (code == script::NoFunction)
        return script::NoFunction;
    PictureBox* pressed = picControl[code];
    pressed->show();
    pressed->raise();
    // Paints at once. No event loop runs until this method returns, so a merely queued paint would
    // come after the image is hidden again.
    pressed->repaint();
    QElapsedTimer clock;
    clock.start();
    // Sleeps again for whatever remains if a sleep ends early: after 290 of 300 ms, another 10. A
    // time of 0 or less skips the wait.
    for (qint64 left = pressMilliseconds; left > 0; left = pressMilliseconds - clock.elapsed())
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
    pressed->hide();
    return code;
}
