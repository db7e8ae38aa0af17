// Renders every picture of the artwork, enlarged, with its name and size, into
// one PNG file, so that all of them can be looked at together.
#include "artwork/Artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// The longer side picks the factor, smaller pictures growing more: 40 pixels become 200, 80 become
// 320, 160 become 480 and 161 become 322.
int enlargement(const QImage& img) {
    const int side = std::max(img.width(), img.height());
    if (side <= 40)
        return 5;
    if (side <= 80)
        return 4;
    if (side <= 160)
        return 3;
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s sheet.png\n", argv[0]);
        return 2;
    }

    constexpr int sheetWidth = 1500, gap = 16, labelHeight = 18;
    struct Placed {
        artwork::NamedPicture picture;
        QRect at;
    };
    QList<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (const artwork::NamedPicture& picture : artwork::allPictures()) {
        const QSize size = picture.image.size() * enlargement(picture.image);
        // Narrow pictures still get 150 pixels, which leaves space for the label below them.
        const int cellWidth = std::max(size.width(), 150);
        // The right margin stays free: a cell at x = 16 fits if it is at most 1468 wide. Otherwise
        // a new row starts below the tallest cell of this one.
        if (x + cellWidth > sheetWidth - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        placed.append({picture, QRect(QPoint(x, y), size)});
        x += cellWidth + gap;
        rowHeight = std::max(rowHeight, size.height() + labelHeight);
    }

    // Placing comes first because the sheet's height depends on it; y is still the top of the last
    // row, so that row's height is added here.
    QImage sheet(sheetWidth, y + rowHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(120, 128, 150));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    for (const Placed& item : placed) {
        p.drawImage(item.at, item.picture.image);
        p.setPen(Qt::white);
        // The y given is the text's baseline, which keeps the label within the 18 pixels reserved
        // under the picture.
        p.drawText(item.at.left(), item.at.bottom() + 14,
                   QStringLiteral("%1  %2x%3")
                       .arg(item.picture.name)
                       .arg(item.picture.image.width())
                       .arg(item.picture.image.height()));
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
