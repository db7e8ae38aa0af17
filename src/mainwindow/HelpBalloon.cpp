/*
 * Shows a small text balloon once the pointer has rested over a button of the control pad or one
 * of the two buttons that move script lines. A move handler stores the text and the position and
 * restarts a timer; when the timer fires, showAt places and draws the balloon. The pad goes
 * through tmrHelp and the HelpAnchor values, the move buttons through tmrMoreHelp and the MoreHelp
 * values, and both share HelpText. Moves over the parameter frame, the script list or the tab
 * control hide the balloon again.
 */
#include "mainwindow/HelpBalloon.h"

#include "core/Units.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/PreferencesTab.h"
#include "platform/ListView.h"
#include "platform/PictureBox.h"
#include "platform/PictureButton.h"
#include "platform/TabControl.h"
#include "script/ControlPad.h"
#include "script/ParameterPanel.h"
#include "script/ScriptEditor.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace {

// A whole number of twips, as a 16-bit value.
qint16 wholeTwips(double twips) {
    // Rounds to the nearest twip, halves away from zero: 10.5 gives 11. A result beyond 32767 does
    // not fit the 16 bits.
    return qint16(std::lround(twips));
}

// Any capture held in the program ends; none held is harmless.
void releaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

} // namespace

// Owned by the script editor as its QObject parent. The editor with its pad and panel, both timers
// and the tab control have to exist already, as they are used here; frm.preferences is first read
// when a balloon is due.
HelpBalloon::HelpBalloon(FrmMain& frm)
    : QObject(frm.script), frm(frm), fraParams(frm.script->panel->fraParams) {
    ScriptEditor& ed = *frm.script;
    connect(frm.tmrHelp, &QTimer::timeout, this, &HelpBalloon::tmrHelp_Timer);
    connect(frm.tmrMoreHelp, &QTimer::timeout, this, &HelpBalloon::tmrMoreHelp_Timer);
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
    connect(frm.TabMain, &TabControl::mouseMove, this, &HelpBalloon::TabMain_MouseMove);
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
    // The range check keeps a code such as 12 or -1 from reading outside the table. The empty
    // string it gives tells picControl_MouseMove that the pointer is on no button.
    return code >= 1 && code <= 11 ? QString::fromLatin1(texts[code]) : QString();
}

// The position is in twips within the balloon's parent, while width and height are pixels. The two
// added spaces leave room to the right of the text. With tips switched off the balloon is still
// placed and drawn, but not shown.
void HelpBalloon::showAt(int left, int top) {
    if (HelpText.isEmpty())
        return;
    PictureBox* balloon = frm.script->picHelpBalloon;
    const QFontMetrics metrics(balloon->font());
    const int width = metrics.horizontalAdvance(HelpText + QStringLiteral("  "));
    const int height = metrics.height() + twipsToPixels(30);
    balloon->setGeometry(twipsToPixels(left), twipsToPixels(top), width, height);
    if (frm.preferences->optTipsOn->isChecked())
        balloon->show();

    // The text starts at the corner inside the border.
    QImage face(width, height, QImage::Format_ARGB32_Premultiplied);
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
    showAt(qint16(HelpAnchorX + 100), qint16(HelpAnchorY + 750));
}

void HelpBalloon::ShowMoreHelp() {
    showAt(MoreHelpLeft, MoreHelpTop);
}

// Stopping the timer after one show gives one balloon for each rest of the pointer; the next move
// starts it again.
void HelpBalloon::tmrHelp_Timer() {
    ShowHelp();
    frm.tmrHelp->stop();
}

void HelpBalloon::tmrMoreHelp_Timer() {
    ShowMoreHelp();
    frm.tmrMoreHelp->stop();
}

void HelpBalloon::hideBalloon() {
    frm.script->picHelpBalloon->hide();
}

void HelpBalloon::picControl_MouseMove(int, int, int, double X, double Y) {
    HelpText = functionHelpText(ControlPad::hitTest(X, Y));
    if (HelpText.isEmpty()) {
        frm.tmrHelp->stop();
        releaseCapture();
        hideBalloon();
        return;
    }
    // Starting a running timer begins the wait anew, so the balloon comes only after a full
    // interval without a move.
    frm.tmrHelp->start();
    // Held until the pointer leaves every button, so that leaving the pad in
    // one fast move is still seen here.
    frm.script->pad->picControl[0]->grabMouse();
    HelpAnchorX = wholeTwips(X);
    HelpAnchorY = wholeTwips(Y);
}

void HelpBalloon::btnScriptUp_MouseMove(int, int, double X, double Y) {
    HelpText = QStringLiteral("Moves text up in the list");
    frm.tmrMoreHelp->start();
    // X and Y count from the button's corner, and the constants shift them into the balloon's
    // parent: (150, 90) becomes (6820, 1440).
    MoreHelpLeft = wholeTwips(X + 6670);
    MoreHelpTop = wholeTwips(Y + 1350);
}

void HelpBalloon::btnScriptDown_MouseMove(int, int, double X, double Y) {
    HelpText = QStringLiteral("Moves Text down in the list");
    frm.tmrMoreHelp->start();
    MoreHelpLeft = wholeTwips(X + 6400);
    MoreHelpTop = wholeTwips(Y + 2200);
}

void HelpBalloon::fraParams_MouseMove(int, int, double, double) {
    frm.tmrHelp->stop();
    releaseCapture();
    hideBalloon();
}

void HelpBalloon::lvwScript_MouseMove(int, int, double, double) {
    frm.tmrHelp->stop();
    releaseCapture();
    hideBalloon();
}

// Stops the timer that the move buttons start. No capture is released here: while the pad holds
// the mouse, moves go to the pad instead.
void HelpBalloon::TabMain_MouseMove(int, int, double, double) {
    frm.tmrMoreHelp->stop();
    hideBalloon();
}

bool HelpBalloon::eventFilter(QObject* watched, QEvent* event) {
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
    // True keeps the move from the frame's own handler.
    return true;
}
