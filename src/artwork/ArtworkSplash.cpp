/*
 * Paints the frames of a short story, a small face icon and a workbench picture, all by code.
 * splashPicture picks a frame: scene draws the whole street dark or lit, withFigure cuts a part
 * out of it and adds the lamplighter, and figure builds him from limb, plug and head. Story
 * positions are given in the coordinates of the full 350 by 233 scene and shifted when a part is
 * cut out. Nothing is kept between calls, so each call draws its picture afresh.
 */
#include "artwork/ArtworkDraw.h"
#include "artwork/ArtworkPaint.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRandomGenerator>

namespace artwork::draw {
using namespace paint;
namespace {

// The story: a dark street with an unlit sign; a little lamplighter walks in
// with the sign's plug and winks; he is gone, and then everything lights up
// and he cheers and jumps for joy.

constexpr int sceneWidth = 350, sceneHeight = 233;
// The sky, stars, sign posts and street follow this value. The cable, the socket and the head
// positions are plain numbers matched to it by hand, so they have to be moved along with it.
constexpr int groundY = 140;
// Where the close-up and the two poses lie on the title picture.
const QRect faceCloseUp(59, 30, 45, 47);
// Both poses end at y = 163 (25 + 138 and 22 + 141), just above the LEDs of the name, whose top
// row reaches up to 166 - 2.4 = 163.6.
const QRect firstPose(34, 25, 145, 138);
const QRect secondPose(31, 22, 149, 141);
const QPointF headInScene(81, 53); // the middle of faceCloseUp

enum class Pose { HoldingPlug, Cheering, Jumping };
enum class Face { Smile, Wink, Grin };

const QColor skin(255, 214, 170), skinEdge(130, 80, 45), cap(220, 40, 40);
const QColor overalls(40, 110, 220), overallsEdge(20, 50, 120);

// Draws around the face's centre h, with a face radius of 15 * s. The order is back to front: the
// cap covers the forehead, and the eyes and mouth lie on top. Arc and chord angles are in
// sixteenths of a degree, anticlockwise from three o'clock, hence the factors of 16.
void head(QPainter& p, QPointF h, qreal s, Face face) {
    p.setPen(QPen(skinEdge, 1.2));
    p.setBrush(skin);
    p.drawEllipse(h, 15 * s, 15 * s);
    // Cap and brim.
    p.setPen(QPen(cap.darker(160), 1));
    p.setBrush(cap);
    p.drawChord(QRectF(h.x() - 14.5 * s, h.y() - 16 * s, 29 * s, 22 * s), 0, 180 * 16);
    p.drawRoundedRect(QRectF(h.x() - 4 * s, h.y() - 9 * s, 21 * s, 3.5 * s), 1.5 * s, 1.5 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 150, 150));
    p.drawEllipse(h + QPointF(-9.5 * s, 5 * s), 2.5 * s, 1.8 * s);
    p.drawEllipse(h + QPointF(9.5 * s, 5 * s), 2.5 * s, 1.8 * s);
    for (int side : {-1, 1}) {
        const QPointF eye = h + QPointF(side * 5 * s, 0);
        // Only the eye on the viewer's right closes, drawn as an arc from 20 to 160 degrees; the
        // continue skips the open eye below.
        if (face == Face::Wink && side == 1) {
            p.setPen(QPen(Qt::black, 1.4 * s));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(eye.x() - 3 * s, eye.y() - 1 * s, 6 * s, 4 * s), 20 * 16, 140 * 16);
            continue;
        }
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(Qt::white);
        p.drawEllipse(eye, 2.8 * s, 3.3 * s);
        p.setBrush(Qt::black);
        p.drawEllipse(eye + QPointF(0.6 * s, 0.5 * s), 1.5 * s, 1.8 * s);
    }
    const QRectF mouth(h.x() - 7 * s, h.y() + 2 * s, 14 * s, 9 * s);
    // Wink takes the else branch too, so it shares the open mouth with Grin.
    if (face == Face::Smile) {
        p.setPen(QPen(QColor(120, 30, 20), 1.4 * s));
        p.setBrush(Qt::NoBrush);
        p.drawArc(mouth, 200 * 16, 140 * 16);
    } else {
        p.setPen(QPen(QColor(120, 30, 20), 1));
        p.setBrush(QColor(150, 30, 30));
        p.drawChord(mouth.adjusted(0, -2 * s, 0, 0), 180 * 16, 180 * 16);
        p.setBrush(Qt::white);
        p.drawChord(mouth.adjusted(2 * s, -2 * s, -2 * s, -5 * s), 180 * 16, 180 * 16);
    }
}

void limb(QPainter& p, QPointF from, QPointF to, qreal width, QColor colour) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

// The body spans x - 3 to x + 5 and the prongs add 4 more, so the plug points right.
void plug(QPainter& p, QPointF at) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(235, 235, 235));
    p.drawRoundedRect(QRectF(at.x() - 3, at.y() - 5, 8, 10), 2, 2);
    p.setBrush(QColor(200, 170, 60));
    p.drawRect(QRectF(at.x() + 5, at.y() - 3.5, 4, 1.6));
    p.drawRect(QRectF(at.x() + 5, at.y() + 1.9, 4, 1.6));
}

// Places every joint relative to the head's centre h, at a fixed scale. A standing pose has its
// feet 82 below h: with the head at y = 53 they come to 135, just above the ground line at 140.
void figure(QPainter& p, QPointF h, Pose pose, Face face) {
    const QPointF shoulderL = h + QPointF(-9, 20), shoulderR = h + QPointF(9, 20);
    const QPointF hipL = h + QPointF(-5, 47), hipR = h + QPointF(5, 47);
    QPointF handL, handR, footL, footR;
    switch (pose) {
    case Pose::HoldingPlug:
        handL = h + QPointF(-15, 40);
        handR = h + QPointF(21, 33);
        footL = h + QPointF(-7, 82);
        footR = h + QPointF(7, 82);
        break;
    case Pose::Cheering:
        handL = h + QPointF(-22, -12);
        handR = h + QPointF(22, -12);
        footL = h + QPointF(-9, 82);
        footR = h + QPointF(9, 82);
        break;
    // The feet are drawn up to 72 below the head. With the head at y = 44 they are at 116, clear
    // of the ground.
    case Pose::Jumping:
        handL = h + QPointF(-30, 4);
        handR = h + QPointF(30, 4);
        footL = h + QPointF(-16, 72);
        footR = h + QPointF(16, 72);
        break;
    }
    const QColor legs = overallsEdge;
    limb(p, hipL, footL, 5, legs);
    limb(p, hipR, footR, 5, legs);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(footL + QPointF(-2, 1), 4.5, 2.6);
    p.drawEllipse(footR + QPointF(2, 1), 4.5, 2.6);
    limb(p, shoulderL, handL, 4.5, QColor(255, 200, 60));
    limb(p, shoulderR, handR, 4.5, QColor(255, 200, 60));
    // The body comes after the limbs to hide their inner ends: shoulders at 20 and hips at 47
    // below h lie within its span of 14 to 49.
    p.setPen(QPen(overallsEdge, 1));
    p.setBrush(overalls);
    p.drawRoundedRect(QRectF(h.x() - 10, h.y() + 14, 20, 35), 6, 6);
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(h + QPointF(-5, 24), 1.5, 1.5);
    p.drawEllipse(h + QPointF(5, 24), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(handL, 3, 3);
    p.drawEllipse(handR, 3, 3);
    if (pose == Pose::HoldingPlug)
        plug(p, handR + QPointF(2, 0));
    head(p, h, 1, face);
}

// The board stands at the right; its LEDs spell a greeting once it is lit.
void signBoard(QPainter& p, bool lit) {
    const QRectF board(176.5, 16.5, 162, 62);
    p.setPen(QPen(lit ? QColor(150, 150, 160) : QColor(40, 40, 44), 2));
    p.setBrush(QColor(8, 8, 10));
    p.drawRect(QRectF(214, 79, 6, groundY - 79));
    p.drawRect(QRectF(296, 79, 6, groundY - 79));
    p.drawRoundedRect(board, 4, 4);
    const auto word = ledColumns(QStringLiteral("HELLO"));
    // Five letters of 5 columns and four gaps make 29 columns; starting at column 1 they fill 30
    // and leave the first dark. The shift by one bit moves the 7 rows down to rows 1 to 7, so of
    // the 9 rows drawn the top and bottom stay dark. A longer word would be cut off by the loop's
    // bound.
    std::vector<std::uint8_t> columns(30, 0);
    for (std::size_t c = 0; c < word.size() && c + 1 < columns.size(); ++c)
        columns[c + 1] = std::uint8_t(word[c] << 1);
    ledMatrix(p, QPointF(185, 27), 5, 1.8, columns, 9,
              lit ? QColor(255, 170, 0) : QColor(30, 30, 30),
              lit ? QColor(50, 40, 30) : QColor(26, 26, 26));
}

QImage scene(bool lit) {
    QImage img = filled(sceneWidth, sceneHeight, Qt::black);
    // Declared after the image so that it is destroyed first; a painter must not outlive the image
    // it paints on.
    QPainter p;
    begin(p, img);
    if (lit) {
        QLinearGradient sky(0, 0, 0, groundY);
        sky.setColorAt(0, QColor(10, 20, 70));
        sky.setColorAt(1, QColor(50, 70, 150));
        p.fillRect(QRectF(0, 0, sceneWidth, groundY), sky);
        // The fixed seed repeats the same sequence on each call, so the stars do not jump between
        // the lit frames, which each draw their own scene.
        QRandomGenerator stars(7);
        for (int k = 0; k < 40; ++k) {
            const QPointF at(stars.bounded(sceneWidth), stars.bounded(groundY - 20));
            led(p, at, 0.6 + stars.bounded(10) / 10.0, QColor(255, 255, 210), true);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 250, 200));
        p.drawEllipse(QPointF(150, 24), 11, 11);
        // A second disc in the sky's top colour covers part of the first and leaves a crescent.
        p.setBrush(QColor(10, 20, 70));
        p.drawEllipse(QPointF(156, 20), 10, 10);
        // Centred on the board and faded to nothing at radius 110, that is at y = 157, before the
        // filled area ends at 160. It is painted before the street and the board, so it stays
        // behind them.
        QRadialGradient glow(QPointF(257, 47), 110);
        glow.setColorAt(0, QColor(255, 170, 0, 120));
        glow.setColorAt(1, QColor(255, 170, 0, 0));
        p.fillRect(QRectF(0, 0, sceneWidth, 160), glow);
    }
    p.fillRect(QRectF(0, groundY, sceneWidth, 20), lit ? QColor(70, 70, 80) : QColor(14, 14, 16));
    p.setPen(QPen(lit ? QColor(120, 120, 130) : QColor(30, 30, 34), 1));
    // The half pixel centres the one-pixel pen on a pixel row; on a whole number, antialiasing
    // would spread the line over two rows.
    p.drawLine(QPointF(0, groundY + 0.5), QPointF(sceneWidth, groundY + 0.5));
    signBoard(p, lit);
    // The sign's cable runs along the ground to a socket at the left edge;
    // it is plugged in only once the street is lit.
    p.setPen(QPen(lit ? QColor(30, 30, 30) : QColor(36, 36, 36), 2));
    // Without this, drawPath would fill the open curve with the brush left over from the sign.
    p.setBrush(Qt::NoBrush);
    QPainterPath cable(QPointF(217, 120));
    // Unlit, the cable stops at (120, 150), where withFigure takes it up and leads it to the plug
    // in the hand.
    cable.cubicTo(QPointF(210, 150), QPointF(140, 152), QPointF(lit ? 20 : 120, 150));
    p.drawPath(cable);
    p.setPen(QPen(lit ? QColor(90, 90, 90) : QColor(40, 40, 40), 1));
    p.setBrush(lit ? QColor(230, 230, 230) : QColor(28, 28, 28));
    p.drawRoundedRect(QRectF(4.5, 120.5, 12, 16), 2, 2);
    // The product's name and the maker's line.
    const auto name = ledColumns(QStringLiteral("LUMETTA"));
    // Seven letters make 41 columns, so the LED centres run from x = 55 to 295, centred in the
    // width of 350.
    ledMatrix(p, QPointF(55, 166), 6, 2.4, name, 7, lit ? QColor(255, 36, 24) : QColor(110, 16, 12),
              QColor(28, 28, 28));
    text(p, QRectF(0, 208, sceneWidth, 20), QStringLiteral("a Quillbright Software production"), 12,
         lit ? QColor(230, 230, 230) : QColor(150, 150, 150));
    return img;
}

// Both part and headAt are in scene coordinates; subtracting the part's corner turns them into
// image coordinates. For the first pose, (106, 56) - (34, 25) puts the head at (72, 31).
QImage withFigure(const QImage& background, const QRect& part, QPointF headAt, Pose pose,
                  Face face) {
    QImage img = crop(background, part, Qt::black);
    QPainter p;
    begin(p, img);
    const QPointF h = headAt - part.topLeft();
    if (pose == Pose::HoldingPlug) {
        // The loose end of the sign's cable, up from the ground to the plug.
        QPainterPath cable(QPointF(120, 150) - part.topLeft());
        // Ends at h + (23, 33), the very point where figure draws the plug: the right hand at (21,
        // 33) plus 2. Changing that hand means changing this end too. The figure is painted
        // afterwards and covers the joint.
        cable.cubicTo(QPointF(100, 150) - part.topLeft(), h + QPointF(40, 40), h + QPointF(23, 33));
        p.setPen(QPen(QColor(36, 36, 36), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cable);
    }
    figure(p, h, pose, face);
    return img;
}

} // namespace

QImage splashPicture(int index) {
    switch (index) {
    case 1:
        // The height of 160 leaves out the name and the maker's line below the street.
        return withFigure(scene(false), QRect(0, 0, sceneWidth, 160), headInScene,
                          Pose::HoldingPlug, Face::Smile);
    case 2: {
        QImage img = crop(splashPicture(1), faceCloseUp, Qt::black);
        QPainter p;
        begin(p, img);
        // The winking face is painted over the smiling one. Its radius is 15 * 1.25 = 18.75, so
        // even 3 pixels lower it covers the old circle, which reaches 15 + 3 = 18 from the new
        // centre.
        head(p, headInScene - faceCloseUp.topLeft() + QPointF(0, 3), 1.25, Face::Wink);
        return img;
    }
    case 3:
        return withFigure(scene(true), firstPose, QPointF(106, 56), Pose::Cheering, Face::Grin);
    case 4:
        return withFigure(scene(true), secondPose, QPointF(106, 44), Pose::Jumping, Face::Grin);
    case 5:
        return scene(true);
    // Index 0 and any number outside 1 to 5 give the dark, empty street.
    default:
        return scene(false);
    }
}

// Keeps its transparent background. At scale 0.95 the head spans y = 2.3 to 31.75, nearly the full
// height.
QImage splashIcon() {
    QImage img = transparent(32, 32);
    QPainter p;
    begin(p, img);
    head(p, QPointF(16, 17.5), 0.95, Face::Grin);
    return img;
}

QImage aboutPicture() {
    QImage img = filled(170, 127, QColor(236, 226, 200));
    QPainter p;
    begin(p, img);
    // A workbench: a monitor showing a small lit sign, a desk lamp and a mug.
    // The about box shows only the left 137 pixels, so all that matters
    // stands there; a plant fills the rest.
    p.fillRect(QRectF(0, 96, 170, 31), QColor(150, 100, 60));
    p.setPen(QPen(QColor(100, 64, 36), 1));
    p.drawLine(QPointF(0, 96.5), QPointF(170, 96.5));
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.setBrush(QColor(90, 90, 100));
    // The stand and its foot come first, so that the monitor's lower edge overlaps the stand.
    p.drawRect(QRectF(48.5, 78.5, 16, 14));
    p.drawRect(QRectF(34.5, 90.5, 44, 6));
    p.setBrush(QColor(200, 200, 205));
    p.drawRoundedRect(QRectF(6.5, 12.5, 100, 68), 4, 4);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(13.5, 18.5, 86, 54));
    ledMatrix(p, QPointF(26, 32), 4, 1.6, ledColumns(QStringLiteral("HI!")), 7, QColor(255, 40, 30),
              QColor(45, 20, 20));
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(QColor(230, 230, 235));
    p.drawRoundedRect(QRectF(24.5, 103.5, 66, 11), 2, 2);
    p.setPen(QPen(QColor(160, 160, 170), 1));
    for (int x = 28; x < 88; x += 5)
        p.drawLine(QPointF(x, 106), QPointF(x, 112));
    // Lamp, shining on the desk.
    QRadialGradient light(QPointF(112, 100), 30);
    light.setColorAt(0, QColor(255, 250, 190, 160));
    light.setColorAt(1, QColor(255, 250, 190, 0));
    // Translucent, so it tints what is already there; the lamp and mug are painted later and stay
    // untinted.
    p.fillRect(QRectF(80, 70, 60, 57), light);
    p.setPen(QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(126, 95), QPointF(120, 62));
    p.drawLine(QPointF(120, 62), QPointF(128, 42));
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(40, 140, 80));
    p.drawPolygon(
        QPolygonF({QPointF(124, 34), QPointF(136, 46), QPointF(128, 54), QPointF(118, 44)}));
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QRectF(116, 92, 20, 6));
    // Mug.
    p.setBrush(QColor(220, 60, 60));
    p.drawRoundedRect(QRectF(96.5, 100.5, 12, 14), 2, 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 60, 60), 2));
    // Only the right half of the circle is drawn; its centre, x = 108.5, lies on the mug's edge.
    p.drawArc(QRectF(105, 103, 7, 7), -90 * 16, 180 * 16);
    // Plant.
    p.setPen(QPen(QColor(30, 90, 30), 1));
    p.setBrush(QColor(60, 160, 60));
    // Five leaves fan out from -60 to 60 degrees around their common base. Restoring each time
    // keeps the rotations from adding up, and the pot painted afterwards hides the base.
    for (int k = 0; k < 5; ++k) {
        p.save();
        p.translate(155, 82);
        p.rotate(-60 + k * 30);
        p.drawEllipse(QRectF(-3, -22, 6, 22));
        p.restore();
    }
    p.setPen(QPen(QColor(120, 60, 30), 1));
    p.setBrush(QColor(190, 100, 50));
    p.drawPolygon(
        QPolygonF({QPointF(145, 80), QPointF(165, 80), QPointF(162, 96), QPointF(148, 96)}));
    return img;
}

} // namespace artwork::draw
