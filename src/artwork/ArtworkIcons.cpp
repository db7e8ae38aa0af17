/*
 * Paints the small icons from vector shapes. For a toolbar image, one motif is painted on a
 * transparent 32 pixel canvas, and finishMasked then flattens it to opaque pixels with black as
 * the mask colour. The other icons skip that step and are painted straight onto a grey or
 * transparent ground. The motifs change the painter's pen and brush without restoring them, so
 * each one sets its own before it draws. Most outlines lie on half coordinates, where a pen one
 * pixel wide fills whole pixels instead of blurring over two.
 */
#include "artwork/ArtworkDraw.h"
#include "artwork/ArtworkPaint.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artwork::draw {
using namespace paint;
namespace {

// Soft edges of the toolbar motifs are mixed with this grey, so they blend in where the image is
// shown on the same colour.
const QColor toolbarFace(192, 192, 192);
const QColor outline(40, 40, 48);

// Tiny capitals three pixels wide and five high, for words on 32 pixel icons.
void tinyWord(QPainter& p, QPoint at, int scale, const char* word, QColor colour) {
    struct Tiny {
        char c;
        const char* rows[5];
    };
    // These are the letters of HTML and EXIT. A letter missing from the table draws nothing but
    // still takes up its place, which leaves a gap in the word.
    static constexpr Tiny letters[] = {
        {'H', {"#.#", "#.#", "###", "#.#", "#.#"}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
        {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
        {'E', {"###", "#..", "##.", "#..", "###"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
        {'I', {"###", ".#.", ".#.", ".#.", "###"}},
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Each letter advances four cells, three for its shape and one as a gap. At scale 2, HTML
    // starting at x = 1 therefore covers columns 1 to 30 of a 32 pixel icon.
    for (int i = 0; word[i]; ++i)
        for (const Tiny& t : letters)
            if (t.c == word[i])
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 3; ++x)
                        if (t.rows[y][x] == '#')
                            p.fillRect(at.x() + (i * 4 + x) * scale, at.y() + y * scale, scale,
                                       scale, colour);
    p.restore();
}

void filmCamera(QPainter& p) {
    p.setPen(QPen(outline, 1));
    for (const QPointF c : {QPointF(10, 8), QPointF(20.5, 7.5)}) {
        p.setBrush(QColor(170, 170, 180));
        p.drawEllipse(c, 5.5, 5.5);
        p.setBrush(QColor(70, 70, 80));
        for (const QPointF hole : {QPointF(3, 0), QPointF(0, 3), QPointF(-3, 0), QPointF(0, -3)})
            p.drawEllipse(c + hole, 1, 1);
    }
    QLinearGradient body(0, 13, 0, 27);
    body.setColorAt(0, QColor(110, 120, 150));
    body.setColorAt(1, QColor(50, 56, 80));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3.5, 13.5, 20, 13), 2, 2);
    p.setBrush(QColor(90, 90, 100));
    p.drawPolygon(QPolygonF(
        {QPointF(23.5, 17), QPointF(30.5, 13.5), QPointF(30.5, 26.5), QPointF(23.5, 23)}));
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QPointF(7.5, 17), 1.5, 1.5);
}

void sheetOfPaper(QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(6.5, 2.5), QPointF(20.5, 2.5), QPointF(26.5, 8.5),
                             QPointF(26.5, 29.5), QPointF(6.5, 29.5)}));
    // The fold is painted over the sheet and shares its slanted edge from (20.5, 2.5) to (26.5,
    // 8.5), so the two must be moved together.
    p.setBrush(QColor(205, 205, 205));
    p.drawPolygon(QPolygonF({QPointF(20.5, 2.5), QPointF(20.5, 8.5), QPointF(26.5, 8.5)}));
    p.setPen(QPen(QColor(120, 140, 200), 1));
    for (int y = 12; y <= 26; y += 3)
        p.drawLine(QPointF(9.5, y + 0.5), QPointF(y == 26 ? 17.5 : 23.5, y + 0.5));
}

void openedTin(QPainter& p) {
    QLinearGradient metal(6, 0, 26, 0);
    metal.setColorAt(0, QColor(120, 120, 130));
    metal.setColorAt(0.35, QColor(235, 235, 240));
    metal.setColorAt(1, QColor(110, 110, 120));
    p.setPen(QPen(outline, 1));
    // The lid, torn open and bent back behind the tin.
    p.save();
    // Moving the origin first makes the lid turn about (16, 9), near the tin's mouth, and not
    // about the corner of the icon.
    p.translate(16, 9);
    p.rotate(-25);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(QPointF(0, -4), 9, 4);
    p.restore();
    // The path runs down the left side, along the lower half of an ellipse and up the right side.
    // It is left open at the top, so no line is drawn there; the ellipse painted later at the same
    // width, centred on y = 14, forms the rim.
    QPainterPath can;
    can.moveTo(6.5, 14);
    can.lineTo(6.5, 27);
    can.arcTo(QRectF(6.5, 24, 19, 6), 180, 180);
    can.lineTo(25.5, 14);
    p.setBrush(metal);
    p.drawPath(can);
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    // The label has no pen and starts at x = 7, just inside the side line that covers 6 to 7, so
    // the tin's outline stays visible.
    p.drawRect(QRectF(7, 18, 18, 5));
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(170, 140, 90));
    p.drawEllipse(QRectF(6.5, 11, 19, 6));
    p.setBrush(QColor(220, 180, 120));
    p.drawEllipse(QRectF(9, 12.5, 14, 3.5));
}

void lifeBuoy(QPainter& p) {
    const QRectF outer(2.5, 2.5, 27, 27);
    const QRectF inner(9.5, 9.5, 13, 13);
    // Each segment follows the outer circle for 45 degrees and comes back along the inner one: k =
    // 0 runs from 22.5 to 67.5 degrees and then from 67.5 back to 22.5. Starting at 22.5 puts the
    // red segments, which have odd k, at the top, left, bottom and right.
    for (int k = 0; k < 8; ++k) {
        QPainterPath segment;
        segment.arcMoveTo(outer, k * 45 + 22.5);
        segment.arcTo(outer, k * 45 + 22.5, 45);
        segment.arcTo(inner, k * 45 + 67.5, -45);
        segment.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(k % 2 ? QColor(230, 30, 30) : Qt::white);
        p.drawPath(segment);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1));
    p.drawEllipse(outer);
    p.drawEllipse(inner);
    p.setPen(QPen(QColor(200, 170, 110), 1.5));
    p.drawEllipse(QRectF(5.5, 5.5, 21, 21));
}

void arrowToHtml(QPainter& p) {
    p.setPen(QPen(QColor(20, 50, 130), 1));
    p.setBrush(QColor(60, 120, 230));
    p.drawPolygon(
        QPolygonF({QPointF(12.5, 1.5), QPointF(19.5, 1.5), QPointF(19.5, 9.5), QPointF(25.5, 9.5),
                   QPointF(16, 18.5), QPointF(6.5, 9.5), QPointF(12.5, 9.5)}));
    tinyWord(p, QPoint(1, 21), 2, "HTML", QColor(255, 230, 60));
}

void questionMark(QPainter& p) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(30);
    font.setBold(true);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    // The mark is centred by the bounds of its own outline and not by font metrics, so it stays in
    // the middle even when another font is substituted.
    const QRectF box = mark.boundingRect();
    mark.translate(16 - box.center().x(), 16 - box.center().y());
    p.setPen(QPen(QColor(0, 0, 110), 1.5));
    p.setBrush(QColor(40, 90, 255));
    p.drawPath(mark);
}

void exitDoor(QPainter& p) {
    p.setPen(QPen(QColor(0, 80, 0), 1));
    p.setBrush(QColor(0, 170, 60));
    p.drawRect(QRectF(6.5, 0.5, 19, 8));
    tinyWord(p, QPoint(9, 2), 1, "EXIT", Qt::white);
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(7.5, 10.5, 17, 21));
    QLinearGradient wood(9, 0, 23, 0);
    wood.setColorAt(0, QColor(170, 100, 40));
    wood.setColorAt(1, QColor(110, 60, 20));
    p.setBrush(wood);
    // Frame and door both end at y = 31.5, so their lower lines coincide in the last pixel row of
    // the icon.
    p.drawRect(QRectF(9.5, 12.5, 13, 19));
    p.setPen(QPen(QColor(90, 50, 15), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(11.5, 14.5, 9, 6));
    p.drawRect(QRectF(11.5, 23.5, 9, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(20, 22), 1.3, 1.3);
}

} // namespace

// An index outside 1 to 7 paints nothing, and the result is then a 32 by 32 image filled with the
// black mask colour. Painting is ended before finishMasked reads the pixels.
QImage toolbarImage(int index) {
    QImage img = transparent(32, 32);
    QPainter p;
    begin(p, img);
    switch (index) {
    case 1:
        filmCamera(p);
        break;
    case 2:
        sheetOfPaper(p);
        break;
    case 3:
        openedTin(p);
        break;
    case 4:
        lifeBuoy(p);
        break;
    case 5:
        arrowToHtml(p);
        break;
    case 6:
        questionMark(p);
        break;
    case 7:
        exitDoor(p);
        break;
    default:
        break;
    }
    p.end();
    return finishMasked(img, Qt::black, toolbarFace);
}

QImage openFolder() {
    QImage img = filled(22, 19, maskGrey);
    QPainter p;
    begin(p, img);
    p.setPen(QPen(QColor(100, 80, 0), 1));
    p.setBrush(QColor(200, 160, 30));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(7.5, 3.5), QPointF(9.5, 5.5),
                             QPointF(17.5, 5.5), QPointF(17.5, 16.5), QPointF(1.5, 16.5)}));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 6.5, 11, 5));
    p.setBrush(QColor(250, 220, 90));
    p.drawPolygon(QPolygonF(
        {QPointF(5.5, 9.5), QPointF(20.5, 9.5), QPointF(16.5, 16.5), QPointF(1.5, 16.5)}));
    return img;
}

QImage mainWindowIcon() {
    QImage img = transparent(32, 32);
    QPainter p;
    begin(p, img);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(7.5, 27.5, 3, 4));
    p.drawRect(QRectF(21.5, 27.5, 3, 4));
    p.setBrush(QColor(16, 16, 20));
    p.drawRoundedRect(QRectF(0.5, 2.5, 31, 26), 3, 3);
    auto columns = ledColumns(QStringLiteral("L"));
    // The letter is five columns wide. Two dark columns in front and a resize to nine leave two
    // behind it as well, which centres it on the grid.
    columns.insert(columns.begin(), 2, 0);
    columns.resize(9, 0);
    ledMatrix(p, QPointF(3.2, 6), 3.2, 1.3, columns, 7, QColor(255, 40, 30), QColor(70, 24, 24));
    return img;
}

QImage pictureButtonIcon() {
    QImage img = filled(32, 32, maskGrey);
    QPainter p;
    begin(p, img);
    // A small LED grid holding a heart, and a pencil drawing on it.
    static constexpr const char* heart[] = {".##.##.", "#######", "#######",
                                            ".#####.", "..###..", "...#..."};
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 3.5, 25, 22));
    // The grid must match the heart table, seven columns by six rows; at 3.2 pixels apart its last
    // LED is centred on (24.2, 23.5), still inside the white frame.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x)
            led(p, QPointF(5 + x * 3.2, 7.5 + y * 3.2), 1.3,
                heart[y][x] == '#' ? QColor(230, 0, 0) : QColor(215, 215, 215), heart[y][x] == '#');
    p.save();
    // Turned by 45 degrees, the pencil's own downward axis points to the lower left, so its tip at
    // (0, 7) lands near (19, 27).
    p.translate(24, 22);
    p.rotate(45);
    p.setPen(QPen(QColor(60, 40, 0), 1));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(-2.5, -12, 5, 14));
    p.setBrush(QColor(240, 150, 150));
    p.drawRect(QRectF(-2.5, -15, 5, 3));
    p.setBrush(QColor(240, 210, 160));
    p.drawPolygon(QPolygonF({QPointF(-2.5, 2), QPointF(2.5, 2), QPointF(0, 7)}));
    p.restore();
    return img;
}

} // namespace artwork::draw
