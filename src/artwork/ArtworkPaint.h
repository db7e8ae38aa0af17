#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <vector>

// Small drawing helpers shared by every picture of the artwork.
namespace artwork::paint {

enum class Direction { Up, Right, Down, Left };

inline const QColor maskGrey(192, 192, 192);

// An opaque image of exactly w by h pixels filled with one colour.
QImage filled(int w, int h, QColor colour);
// A fully transparent image, for motifs that are finished with finishMasked.
QImage transparent(int w, int h);

// A painter with antialiasing switched on or off.
void begin(QPainter& p, QImage& img, bool smooth = true);

// Turns a motif drawn on a transparent image into an opaque image whose
// background is the mask colour. Edge pixels are blended with the colour the
// picture will be shown on; no motif pixel keeps the exact mask colour.
QImage finishMasked(const QImage& motif, QColor mask, QColor shownOn);

// The part of an image at a given place, padded with a colour where the
// rectangle reaches beyond the image.
QImage crop(const QImage& img, const QRect& part, QColor padding);

// A triangle filling a rectangle, its tip pointing the given way.
QPolygonF triangle(const QRectF& r, Direction d);
// Two triangles one behind the other, pointing the given way.
void doubleArrow(QPainter& p, const QRectF& r, Direction d, QColor fill, QColor edge);
// A star with n points around a centre.
QPolygonF starburst(QPointF centre, qreal outer, qreal inner, int points);

// A raised (or pressed) 3-D frame drawn inside r.
void bevel(QPainter& p, const QRect& r, bool pressed, QColor light, QColor dark);

// One LED: a lit LED glows from a lighter centre, a dark one is flat.
void led(QPainter& p, QPointF centre, qreal radius, QColor colour, bool lit);

// Columns of a text in the artwork's own 5 by 7 capitals, bit r set when row
// r (from the top) is lit, one dark column between letters.
std::vector<std::uint8_t> ledColumns(const QString& text);

// A matrix of LEDs, column c and row r centred at origin + (c, r) * pitch.
void ledMatrix(QPainter& p, QPointF origin, qreal pitch, qreal radius,
               const std::vector<std::uint8_t>& columns, int rows, QColor lit, QColor dark);

// Text in the artwork's sans-serif face.
void text(QPainter& p, const QRectF& r, const QString& s, int pixelSize, QColor colour,
          bool bold = false, int flags = Qt::AlignCenter);

} // namespace artwork::paint
