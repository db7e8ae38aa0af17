#include "artwork/ArtworkDraw.h"
#include "artwork/ArtworkPaint.h"

#include <QLinearGradient>

namespace artwork::draw {
using namespace paint;
namespace {

const QString productName = QStringLiteral("LUMETTA");
const QString makersName = QStringLiteral("Quillbright Software");

const QColor darkLed(60, 60, 60);
const QColor redLed(255, 36, 24);

// The strip and the logo share one grid of LEDs seven pixels apart, so the
// logo, which moves seven pixels at a time, always lands on the strip's grid.
constexpr int pitch = 7;
constexpr qreal radius = 2.6;

// Columns shifted right by some dark columns and padded to a total count.
std::vector<std::uint8_t> placed(std::vector<std::uint8_t> columns, int before, int total) {
    columns.insert(columns.begin(), std::size_t(before), 0);
    columns.resize(std::size_t(total), 0);
    return columns;
}

// An LED centred on (x + 0.5, y + 0.5) touches only the pitch by pitch
// square around that pixel. Every LED of the strip and the logo lies alone on
// black at the same fraction of a pixel, so one painted once on a black
// square and copied to each place gives each the pixels that painting it
// there would: hundreds of copies cost less than one start-up's worth of
// painting them.
class LedStamp {
public:
    LedStamp(QColor colour, bool lit) : tile(filled(pitch, pitch, Qt::black)) {
        QPainter p;
        begin(p, tile);
        led(p, QPointF(pitch / 2 + 0.5, pitch / 2 + 0.5), radius, colour, lit);
    }
    void at(QPainter& p, int x, int y) const { p.drawImage(x - pitch / 2, y - pitch / 2, tile); }

private:
    QImage tile;
};

} // namespace

QImage logoStrip() {
    QImage img = filled(566, 70, Qt::black);
    QPainter p;
    begin(p, img);
    const QRect band(QPoint(127, 7), QPoint(439, 62));
    const LedStamp dark(darkLed, false);
    for (int y = 3; y < img.height(); y += pitch)
        for (int x = 1; x < img.width(); x += pitch)
            if (!band.adjusted(-3, -3, 3, 3).contains(x, y))
                dark.at(p, x, y);
    p.fillRect(band, Qt::black);
    return img;
}

QImage movingLogo() {
    QImage img = filled(294, 56, Qt::black);
    QPainter p;
    begin(p, img);
    const LedStamp lit(redLed, true), dark(darkLed, false);
    const std::vector<std::uint8_t> columns = placed(ledColumns(productName), 0, 42);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (int r = 0; r < 8; ++r)
            ((columns[c] >> r) & 1 ? lit : dark).at(p, 3 + int(c) * pitch, 3 + r * pitch);
    return img;
}

// The window shows only the upper 36 rows of the logo's place: everything
// is drawn there, and the rows below stay plain.
QImage makersLogo() {
    QImage img = filled(377, 40, maskGrey);
    QPainter p;
    begin(p, img);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(QColor(24, 24, 28));
    p.drawRoundedRect(QRectF(8.5, 3.5, 46, 28), 5, 5);
    const QColor lamps[] = {QColor(255, 40, 30), QColor(40, 220, 60), QColor(255, 190, 0)};
    for (int k = 0; k < 3; ++k)
        led(p, QPointF(19.5 + k * 12, 17.5), 4.5, lamps[k], true);
    text(p, QRectF(66, 0, 305, 23), makersName, 20, QColor(48, 48, 64), true,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(QColor(128, 128, 140), 1));
    p.drawLine(QPointF(67, 24.5), QPointF(368, 24.5));
    text(p, QRectF(66, 26, 305, 10), QStringLiteral("LIGHT  FOR  THE  WEB"), 8, QColor(90, 90, 100),
         false, Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

QImage productLogo() {
    QImage img = filled(350, 88, Qt::white);
    QPainter p;
    begin(p, img);
    p.setPen(QPen(QColor(70, 70, 70), 1));
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(9.5, 4.5, 331, 55), 6, 6);
    constexpr int columns = 54;
    const auto name = placed(ledColumns(productName), (columns - 41) / 2, columns);
    std::vector<std::uint8_t> shifted;
    for (const std::uint8_t c : name)
        shifted.push_back(std::uint8_t(c << 1));
    ledMatrix(p, QPointF(16, 8), 6, 2.4, shifted, 9, redLed, QColor(60, 60, 60));
    text(p, QRectF(0, 62, 350, 24), QStringLiteral("by ") + makersName, 15, QColor(60, 60, 80),
         true);
    return img;
}

namespace {

// The sample lets the letter A scroll across five columns of LEDs.
std::uint8_t sampleColumn(int frame, int column) {
    auto pattern = placed(ledColumns(QStringLiteral("A")), 0, 8);
    return pattern[std::size_t((column + frame - 1) % 8)];
}

} // namespace

QImage ledSprite(int frame) {
    QImage img = filled(35, 56, maskGrey);
    QPainter p;
    begin(p, img, false);
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 8; ++r) {
            const QRect cell(c * pitch + 1, r * pitch + 1, 5, 5);
            if (frame >= 1 && frame <= 8 && (sampleColumn(frame, c) >> r) & 1) {
                p.setPen(QColor(150, 0, 0));
                p.setBrush(QColor(240, 20, 10));
                p.drawEllipse(cell.adjusted(0, 0, -1, -1));
                p.fillRect(cell.left() + 1, cell.top() + 1, 1, 1, QColor(255, 170, 160));
            } else {
                p.setPen(QColor(100, 100, 100));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(cell.adjusted(0, 0, -1, -1));
            }
        }
    return img;
}

QImage ledMask(int frame) {
    const QImage sprite = ledSprite(frame);
    QImage mask = filled(sprite.width(), sprite.height(), maskGrey);
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (sprite.pixel(x, y) != maskGrey.rgb())
                mask.setPixel(x, y, qRgb(0, 0, 0));
    return mask;
}

} // namespace artwork::draw
