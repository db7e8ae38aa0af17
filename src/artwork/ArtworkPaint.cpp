/*
 * Supplies the images, shapes and lettering from which the artwork is built. Motifs with soft
 * edges are painted on a premultiplied transparent image and later flattened by finishMasked,
 * while opaque pictures start from a filled one. LED lettering passes through two steps:
 * ledColumns turns a string into one byte per column, with the top row in the lowest bit, and
 * ledMatrix reads those bits and paints a dot for each position. The bevel, LED and text helpers
 * restore the painter's state, but doubleArrow leaves its pen and brush set.
 */
#include "artwork/ArtworkPaint.h"

#include <QFont>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace artwork::paint {
namespace {

// The artwork's own capitals, five columns by seven rows.
struct Glyph {
    // Rows run from top to bottom, and a '#' marks a lit dot. ledColumns reads five characters
    // from each of the seven rows, so a shorter row would be read past its end.
    char letter;
    const char* rows[7];
};

constexpr Glyph capitals[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
};

} // namespace

QImage filled(int w, int h, QColor colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

QImage transparent(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before shapes are blended onto
    // it.
    img.fill(Qt::transparent);
    return img;
}

// The hints are set after begin because QPainter resets its settings there. The image must stay
// alive for as long as the painter is active.
void begin(QPainter& p, QImage& img, bool smooth) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setRenderHint(QPainter::TextAntialiasing, smooth);
}

QImage finishMasked(const QImage& motif, QColor mask, QColor shownOn) {
    // The mixing below multiplies by alpha itself, so it needs plain colour values; premultiplied
    // ones would be darkened twice.
    const QImage src = motif.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb maskRgb = mask.rgb();
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Pixels less than about three eighths opaque become pure mask colour, and the rest
            // become fully opaque. This leaves no half transparent fringe, which a mask of a
            // single colour could not express.
            if (a < 96) {
                to[x] = maskRgb;
                continue;
            }
            // With alpha 128, a value of 200 over a ground of 192 gives (200 * 128 + 192 * 127) /
            // 255 = 196.
            auto mix = [a](int c, int b) {
                return (c * a + b * (255 - a)) / 255;
            };
            QRgb c = qRgb(mix(qRed(in[x]), shownOn.red()), mix(qGreen(in[x]), shownOn.green()),
                          mix(qBlue(in[x]), shownOn.blue()));
            // A motif pixel that happens to equal the mask colour would count as background, so
            // its lowest red bit is flipped: with a black mask, (0, 0, 0) becomes (1, 0, 0).
            if ((c & 0xffffff) == (maskRgb & 0xffffff))
                c = qRgb(qRed(c) ^ 1, qGreen(c), qBlue(c));
            to[x] = c;
        }
    }
    return out;
}

// Where the part reaches beyond the image there is nothing to copy, and the padding colour
// remains.
QImage crop(const QImage& img, const QRect& part, QColor padding) {
    QImage out = filled(part.width(), part.height(), padding);
    QPainter p(&out);
    p.drawImage(QPoint(0, 0), img, part);
    return out;
}

// The triangle fills the rectangle, with its tip in the middle of the side that the direction
// names. Callers pick out points by index, so the order matters: the tip is point 1 for Up and
// Right and point 2 for Down and Left.
QPolygonF triangle(const QRectF& r, Direction d) {
    switch (d) {
    case Direction::Up:
        return QPolygonF({QPointF(r.left(), r.bottom()), QPointF(r.center().x(), r.top()),
                          QPointF(r.right(), r.bottom())});
    case Direction::Down:
        return QPolygonF({QPointF(r.left(), r.top()), QPointF(r.right(), r.top()),
                          QPointF(r.center().x(), r.bottom())});
    case Direction::Left:
        return QPolygonF({QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()),
                          QPointF(r.left(), r.center().y())});
    case Direction::Right:
        break;
    }
    return QPolygonF({QPointF(r.left(), r.top()), QPointF(r.right(), r.center().y()),
                      QPointF(r.left(), r.bottom())});
}

void doubleArrow(QPainter& p, const QRectF& r, Direction d, QColor fill, QColor edge) {
    const bool vertical = d == Direction::Up || d == Direction::Down;
    QRectF first = r, second = r;
    // Each triangle takes 55 percent of the depth, so they overlap by a tenth: at a depth of 10
    // they cover 0 to 5.5 and 4.5 to 10.
    if (vertical) {
        first.setHeight(r.height() * 0.55);
        second.setTop(r.bottom() - r.height() * 0.55);
    } else {
        first.setWidth(r.width() * 0.55);
        second.setLeft(r.right() - r.width() * 0.55);
    }
    // The triangle at the tip is drawn last, in front of the one behind it.
    const bool firstIsTip = d == Direction::Up || d == Direction::Left;
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPolygon(triangle(firstIsTip ? second : first, d));
    p.drawPolygon(triangle(firstIsTip ? first : second, d));
}

QPolygonF starburst(QPointF centre, qreal outer, qreal inner, int points) {
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        // Starting at minus a quarter turn puts the first spike at the top, since y grows
        // downwards. Eight points give sixteen corners, 22.5 degrees apart, alternating between
        // the outer and the inner radius.
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const qreal radius = i % 2 == 0 ? outer : inner;
        star << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return star;
}

void bevel(QPainter& p, const QRect& r, bool pressed, QColor light, QColor dark) {
    const QColor topLeft = pressed ? dark : light;
    const QColor bottomRight = pressed ? light : dark;
    p.save();
    // Without smoothing, a line at whole coordinates fills exactly one row or column of pixels;
    // with it, the line would spread over two.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // These lines come second, so the bottom left and top right corners take the colour of the
    // lower right side.
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.restore();
}

void led(QPainter& p, QPointF centre, qreal radius, QColor colour, bool lit) {
    p.save();
    p.setPen(Qt::NoPen);
    if (lit) {
        // The bright spot lies a third of the radius up and to the left. The gradient reaches 1.15
        // times the radius, slightly beyond the 1.12 at which the lit dot is drawn, so the whole
        // dot lies within it.
        QRadialGradient glow(centre, radius * 1.15, centre - QPointF(radius / 3, radius / 3));
        glow.setColorAt(0, colour.lighter(150));
        glow.setColorAt(0.55, colour);
        glow.setColorAt(1, colour.darker(115));
        radius *= 1.12;
        p.setBrush(glow);
    } else {
        p.setBrush(colour);
    }
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// A dark column separates neighbouring characters, with none at either end, so a word of seven
// letters takes 7 * 5 + 6 = 41 columns.
std::vector<std::uint8_t> ledColumns(const QString& s) {
    std::vector<std::uint8_t> columns;
    for (const QChar ch : s) {
        if (!columns.empty())
            columns.push_back(0);
        // Lower case letters use the capitals. A character without a glyph, including one outside
        // Latin-1, gives five dark columns.
        const char c = ch.toUpper().toLatin1();
        const Glyph* glyph = nullptr;
        for (const Glyph& g : capitals)
            if (g.letter == c)
                glyph = &g;
        for (int x = 0; x < 5; ++x) {
            std::uint8_t bits = 0;
            for (int y = 0; glyph && y < 7; ++y)
                if (glyph->rows[y][x] == '#')
                    bits |= std::uint8_t(1u << y);
            // Row y sets bit y, so the full left stroke of an L is 127 and each column of its foot
            // is 64. Bit 7 stays clear.
            columns.push_back(bits);
        }
        if (c == ' ')
            columns.resize(columns.size() - 3);
    }
    return columns;
}

void ledMatrix(QPainter& p, QPointF origin, qreal pitch, qreal radius,
               const std::vector<std::uint8_t>& columns, int rows, QColor lit, QColor dark) {
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int r = 0; r < rows; ++r) {
            // A column holds eight bits, so rows from the ninth on are painted dark.
            const bool on = r < 8 && (columns[c] >> r) & 1;
            led(p, origin + QPointF(c * pitch, r * pitch), radius, on ? lit : dark, on);
        }
}

void text(QPainter& p, const QRectF& r, const QString& s, int pixelSize, QColor colour, bool bold,
          int flags) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels, not points, keeps the lettering the same at any screen resolution.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, s);
    p.restore();
}

} // namespace artwork::paint
