/*
 * Paints the control pad, its buttons and the icons that repeat their symbols. A function code
 * selects a layout entry, whose kind decides how drawButton paints it. The same routine serves a
 * lone button on a transparent pad and the whole pad on grey, so both show the same shapes in the
 * same places. A pressed image is cut out of the whole pad and can therefore include parts of
 * neighbouring buttons. The layout lookup does not check its index, so codes are tested or looped
 * within 1 to 11 before they reach it.
 */
#include "artwork/ArtworkDraw.h"
#include "artwork/ArtworkPadLayout.h"
#include "artwork/ArtworkPaint.h"

namespace artwork::draw {
using namespace paint;
using namespace pad;
namespace {

const QColor green(0, 176, 0), darkGreen(0, 96, 0), paleGreen(150, 240, 150);
const QColor amber(214, 176, 0), darkAmber(120, 92, 0), paleAmber(255, 236, 140);
const QColor red(212, 0, 0), darkRed(120, 0, 0);
const QColor keyFace(208, 208, 208), keyPressedFace(168, 168, 168);
const QColor white(255, 255, 255), shadow(96, 96, 96);

// The area a button is drawn in: inside its press area and inside its
// pressed image, one pixel clear of both edges.
QRect faceRect(int code) {
    // For code 9 the press area covers columns 39 to 61 and the pressed image starts at column 41,
    // so the face spans columns 42 to 60. Drawing outside the pressed image would be lost when
    // pressedImage cuts it out.
    return (padButtonRect(code) & pressedImageRect(code)).adjusted(1, 1, -1, -1);
}

void drawScroll(QPainter& p, const QRect& face, Direction d, bool pressed) {
    // Half a pixel inwards on each side puts the one pixel outline on whole pixels within the
    // face.
    const QRectF r = QRectF(face).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPolygonF tri = triangle(r, d);
    p.setPen(QPen(darkGreen, 1));
    p.setBrush(pressed ? green.darker(150) : green);
    p.drawPolygon(tri);
    // A highlight along the edge that faces the light (top left).
    const QPolygonF inner = triangle(r.adjusted(2.5, 2.5, -2.5, -2.5), d);
    p.setPen(QPen(pressed ? darkGreen : paleGreen, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({inner[0], inner[1]}));
}

void drawOverScroll(QPainter& p, const QRect& face, Direction d, bool pressed) {
    p.fillRect(face, pressed ? amber.darker(140) : amber);
    bevel(p, face, pressed, paleAmber, darkAmber);
    bevel(p, face.adjusted(1, 1, -1, -1), pressed, amber.lighter(115), amber.darker(125));
    const bool vertical = d == Direction::Up || d == Direction::Down;
    // The double arrow is as deep as the plate allows and twice as broad.
    const qreal depth = (vertical ? face.height() : face.width()) - 5;
    const qreal breadth = depth * 2;
    QRectF symbol = vertical ? QRectF(0, 0, breadth, depth) : QRectF(0, 0, depth, breadth);
    // A pressed mark moves one pixel right and down, as the symbols in drawKey do, so that it
    // seems to sink with the plate.
    symbol.moveCenter(QRectF(face).center() + (pressed ? QPointF(1, 1) : QPointF(0, 0)));
    // Engraved into the plate: a light edge below and right of a dark mark.
    doubleArrow(p, symbol.translated(0.7, 0.7), d, paleAmber, paleAmber);
    doubleArrow(p, symbol, d, darkAmber, darkAmber.darker(130));
}

void drawKey(QPainter& p, const QRect& face, int code, bool pressed) {
    // Eighteen pixels is the width of the narrowest key face, code 10 with columns 68 to 85; a
    // larger key would spill over its face.
    QRect key(0, 0, 18, 18);
    key.moveCenter(face.center());
    p.fillRect(key, pressed ? keyPressedFace : keyFace);
    bevel(p, key, pressed, white, shadow);
    bevel(p, key.adjusted(1, 1, -1, -1), pressed, keyFace.lighter(110), keyFace.darker(125));
    const QPointF c = QRectF(key).center() + (pressed ? QPointF(1, 1) : QPointF(0, 0));
    if (code == 9) {
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawRect(QRectF(c.x() - 5, c.y() - 5.5, 3.5, 11));
        p.drawRect(QRectF(c.x() + 1.5, c.y() - 5.5, 3.5, 11));
    } else if (code == 10) {
        p.setPen(QPen(darkRed, 1));
        p.setBrush(red);
        p.drawPolygon(starburst(c, 7, 3, 8));
    } else {
        p.setPen(QPen(red, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(starburst(c, 7, 3, 8));
    }
}

// The code must be from 1 to 11, because both the table entry and the face are taken from it.
void drawButton(QPainter& p, int code, bool pressed) {
    const PadButton& b = button(code);
    const QRect face = faceRect(code);
    switch (b.kind) {
    case Kind::Scroll:
        drawScroll(p, face, b.direction, pressed);
        break;
    case Kind::OverScroll:
        drawOverScroll(p, face, b.direction, pressed);
        break;
    case Kind::Key:
        drawKey(p, face, code, pressed);
        break;
    }
}

} // namespace

// The button is drawn at its own place on an image as large as the pad, so the two line up when
// laid over each other at the same corner. A code out of range gives a fully transparent image.
QImage padButton(int code, bool pressed) {
    QImage img = transparent(padSize, padSize);
    if (code < 1 || code > 11)
        return img;
    QPainter p;
    begin(p, img);
    drawButton(p, code, pressed);
    return img;
}

// A code outside 1 to 11, such as 0, matches no button and gives the pad with all of them
// released.
QImage controlPadPressed(int pressedCode) {
    QImage img = filled(padSize, padSize, maskGrey);
    QPainter p;
    begin(p, img);
    for (int code = 1; code <= 11; ++code)
        drawButton(p, code, code == pressedCode);
    return img;
}

QImage pressedImage(int code) {
    if (code < 1 || code > 11)
        return {};
    // Codes 3 and 4 start at column 118 and are 37 wide, which is one column more than the 154
    // pixel pad has; that last column keeps the grey padding.
    return crop(controlPadPressed(code), pressedImageRect(code), maskGrey);
}

QImage entryIcon(int code) {
    QImage img = transparent(14, 14);
    QPainter p;
    begin(p, img);
    const QRectF box(1.5, 1.5, 11, 11);
    if (code >= 1 && code <= 8) {
        const PadButton& b = button(code);
        if (b.kind == Kind::Scroll) {
            p.setPen(QPen(darkGreen, 1));
            p.setBrush(green);
            p.drawPolygon(triangle(box, b.direction));
        } else {
            doubleArrow(p, box.adjusted(-0.5, -0.5, 0.5, 0.5), b.direction, amber.darker(115),
                        darkAmber);
        }
    } else if (code == 9) {
        p.setPen(QPen(darkRed, 1));
        p.setBrush(red);
        p.drawRect(QRectF(2.5, 1.5, 3, 11));
        p.drawRect(QRectF(8.5, 1.5, 3, 11));
    } else if (code == 10 || code == 11) {
        p.setPen(QPen(red, code == 10 ? 1 : 1.3));
        p.setBrush(code == 10 ? QBrush(red) : QBrush(Qt::NoBrush));
        p.drawPolygon(starburst(QPointF(7, 7), 6.5, 2.8, 8));
    }
    p.end();
    // Soft edges are mixed with white, and what stays nearly transparent turns into the grey mask
    // colour. For a code outside 1 to 11 that is the whole icon.
    return finishMasked(img, maskGrey, Qt::white);
}

QImage moveArrow(MoveArrow arrow) {
    // The button's bevel takes three pixels on each side.
    const QSize size = moveArrowButtonSize(arrow) - QSize(6, 6);
    QImage img = transparent(size.width(), size.height());
    QPainter p;
    begin(p, img);
    const bool up = arrow == MoveArrow::GreyUp || arrow == MoveArrow::GreenUp;
    const QRectF r = QRectF(img.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal headLength = r.height() * 0.55;
    const qreal shaft = r.width() * 0.4;
    QRectF head = r, tail = r;
    // The shaft is narrowed and centred across the arrow first, while it still has the full
    // height; the branches below then cut it off where the head begins.
    tail.setWidth(shaft);
    tail.moveCenter(r.center());
    if (up) {
        head.setHeight(headLength);
        tail.setTop(head.bottom());
    } else {
        head.setTop(r.bottom() - headLength);
        tail.setBottom(head.top());
    }
    const QPolygonF tip = triangle(head, up ? Direction::Up : Direction::Down);
    // Head and shaft form one outline, so no line crosses the arrow where they meet. The indexes
    // rely on the point order of triangle: the tip is point 1 when it points up and point 2 when
    // it points down.
    QPolygonF shape;
    if (up)
        shape << tip[1] << tip[2] << QPointF(tail.right(), head.bottom()) << tail.bottomRight()
              << tail.bottomLeft() << QPointF(tail.left(), head.bottom()) << tip[0];
    else
        shape << tip[2] << tip[0] << QPointF(tail.left(), head.top()) << tail.topLeft()
              << tail.topRight() << QPointF(tail.right(), head.top()) << tip[1];
    const bool greenArrow = arrow == MoveArrow::GreenUp || arrow == MoveArrow::GreenDown;
    if (greenArrow) {
        p.setPen(QPen(darkGreen, 1));
        p.setBrush(green);
    } else {
        p.setPen(QPen(QColor(110, 110, 110), 1.2));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPolygon(shape);
    return img;
}

} // namespace artwork::draw
