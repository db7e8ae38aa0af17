/*
 * Shows a short help text near the pointer once it has rested on a pad button or a grey arrow. A
 * mouse move stores the text and a position and restarts one of two timers; the tick places,
 * paints and shows the balloon through showAt. The pad uses tmrHelp and captures the mouse, while
 * the arrows use tmrMoreHelp without a capture. Both share HelpText, so the latest move decides
 * what is shown. Moves over the surroundings stop a timer and hide the balloon.
 */
#include "script/HelpBalloon.h"

#include "core/Units.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "script/ControlPad.h"
#include "script/ParameterPanel.h"
#include "script/ScriptEditor.h"
#include "script/ScriptLine.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

// A whole number of twips, as a 16-bit value.
qint16 wholeTwips(double twips) {
    // Rounds to the nearest whole number, halves away from zero: 100.5 becomes 101. Results beyond
    // 32767 wrap round to negative values.
    return qint16(std::lround(twips));
}

// Any capture held in the program ends; none held is harmless.
void releaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

} // namespace

// The editor's panel, pad, list and arrow buttons must exist already, as they are read here. The
// timers are held by reference and have to live as long as they are used through this object.
HelpBalloon::HelpBalloon(ScriptEditor& editor, QTimer& tmrHelp, QTimer& tmrMoreHelp,
                         std::function<bool()> tipsOn)
    : QObject(&editor), ed(editor), tmrHelp(tmrHelp), tmrMoreHelp(tmrMoreHelp),
      tipsOn(std::move(tipsOn)), fraParams(editor.panel->fraParams) {
    connect(&tmrHelp, &QTimer::timeout, this, &HelpBalloon::tmrHelp_Timer);
    connect(&tmrMoreHelp, &QTimer::timeout, this, &HelpBalloon::tmrMoreHelp_Timer);
    // The control signals carry pixels; they are converted here, so the handlers work in twips
    // throughout.
    connect(ed.pad->picControl[0], &PictureBox::mouseMove, this,
            [this](int button, int shift, double x, double y) {
                picControl_MouseMove(0, button, shift, pixelsToTwips(x), pixelsToTwips(y));
            });
    connect(ed.btnScriptUp, &PictureButton::mouseMove, this,
            [this](int button, int shift, double x, double y) {
                btnScriptUp_MouseMove(button, shift, pixelsToTwips(x), pixelsToTwips(y));
            });
    connect(ed.btnScriptDown, &PictureButton::mouseMove, this,
            [this](int button, int shift, double x, double y) {
                btnScriptDown_MouseMove(button, shift, pixelsToTwips(x), pixelsToTwips(y));
            });
    connect(ed.lvwScript, &ListView::MouseMove, this, &HelpBalloon::lvwScript_MouseMove);
    // Without tracking, Qt delivers moves only while a mouse button is held down.
    fraParams->setMouseTracking(true);
    fraParams->installEventFilter(this);
}

QString HelpBalloon::functionHelpText(int code) {
    static const char* const texts[12] = {
        "",
        "Scroll Up Function",
        "Scroll Over Up Function",
        "Scroll Right Function",
        "Scroll Over Right Function",
        "Scroll Down Function",
        "Scroll Over Down Function",
        "Scroll Left Function",
        "Scroll Over Left Function",
        "Pause Function",
        "Show Text Function",
        "Clear LED Function",
    };
    // The check keeps the code within the table, whose element 0 only fills the place of "no
    // function".
    return script::isFunction(code) ? QString::fromLatin1(texts[code]) : QString();
}

// Takes twips and converts them to pixels. With no text the balloon is left as it is.
void HelpBalloon::showAt(int left, int top) {
    if (HelpText.isEmpty())
        return;
    PictureBox* balloon = ed.picHelpBalloon;
    const QFontMetrics metrics(balloon->font());
    // The two added blanks leave room to the right of the text.
    const int width = metrics.horizontalAdvance(HelpText + QStringLiteral("  "));
    const int height = metrics.height() + twipsToPixels(30);
    balloon->setGeometry(twipsToPixels(left), twipsToPixels(top), width, height);
    // With the switch off, the balloon is still placed and painted but not shown.
    if (this->tipsOn())
        balloon->show();

    // The text starts at the corner inside the border.
    QImage face(width, height, QImage::Format_ARGB32_Premultiplied);
    // The pixels of a new image are undefined until filled.
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setFont(balloon->font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(1, 1, width - 1, height - 1), Qt::AlignLeft | Qt::AlignTop, HelpText);
    painter.end();
    balloon->setPicture(face);
    balloon->raise();
}

void HelpBalloon::ShowHelp() {
    // Places the balloon 100 twips right of and 750 below the pointer: an anchor of (1000, 100)
    // gives (1100, 850).
    showAt(qint16(HelpAnchorX + 100), qint16(HelpAnchorY + 750));
}

void HelpBalloon::ShowMoreHelp() {
    showAt(MoreHelpLeft, MoreHelpTop);
}

void HelpBalloon::tmrHelp_Timer() {
    ShowHelp();
    // Stopping here gives one balloon per start, even with a repeating timer.
    tmrHelp.stop();
}

void HelpBalloon::tmrMoreHelp_Timer() {
    ShowMoreHelp();
    tmrMoreHelp.stop();
}

void HelpBalloon::hideBalloon() {
    ed.picHelpBalloon->hide();
}

void HelpBalloon::picControl_MouseMove(int, int, int, double X, double Y) {
    HelpText = functionHelpText(ControlPad::hitTest(X, Y));
    // Off every button, the pending tick is cancelled and the capture ends, so other widgets
    // receive the mouse again.
    if (HelpText.isEmpty()) {
        tmrHelp.stop();
        releaseCapture();
        hideBalloon();
        return;
    }
    // Starting a running timer begins its interval anew, so the balloon waits until the pointer
    // rests.
    tmrHelp.start();
    // Held until the pointer leaves every button, so that leaving the pad in
    // one fast move is still seen here.
    ed.pad->picControl[0]->grabMouse();
    HelpAnchorX = wholeTwips(X);
    HelpAnchorY = wholeTwips(Y);
}

void HelpBalloon::btnScriptUp_MouseMove(int, int, double X, double Y) {
    HelpText = QStringLiteral("Moves text up in the list");
    tmrMoreHelp.start();
    // The offsets lead from the button's own coordinates to the balloon's: a pointer at (30, 40)
    // gives (6700, 1390).
    MoreHelpLeft = wholeTwips(X + 6670);
    MoreHelpTop = wholeTwips(Y + 1350);
}

void HelpBalloon::btnScriptDown_MouseMove(int, int, double X, double Y) {
    HelpText = QStringLiteral("Moves Text down in the list");
    tmrMoreHelp.start();
    MoreHelpLeft = wholeTwips(X + 6400);
    MoreHelpTop = wholeTwips(Y + 2200);
}

void HelpBalloon::fraParams_MouseMove(int, int, double, double) {
    tmrHelp.stop();
    releaseCapture();
    hideBalloon();
}

void HelpBalloon::lvwScript_MouseMove(int, int, double, double) {
    tmrHelp.stop();
    releaseCapture();
    hideBalloon();
}

void HelpBalloon::TabMain_MouseMove(int, int, double, double) {
    tmrMoreHelp.stop();
    hideBalloon();
}

bool HelpBalloon::eventFilter(QObject* watched, QEvent* event) {
    // The guarded pointer turns null once the frame is destroyed, so late events no longer match
    // it. Returning false lets an event go on to its receiver.
    if (watched != fraParams || event->type() != QEvent::MouseMove)
        return false;
    // Moves over the controls inside the frame reach it too; only its own
    // surface counts.
    const auto* move = static_cast<QMouseEvent*>(event);
    const QPointF pos = move->position();
    if (fraParams->childAt(pos.toPoint()) != nullptr)
        return false;
    fraParams_MouseMove(0, PictureBox::shiftState(move->modifiers()), pixelsToTwips(pos.x()),
                        pixelsToTwips(pos.y()));
    // The move counts as handled and does not reach the frame itself.
    return true;
}
