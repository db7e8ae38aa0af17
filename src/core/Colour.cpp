/*
 * Converts colours between text, a packed integer and QColor. Reading goes by character position
 * and ends in one range-checked sum; writing takes the integer apart again through byteOf, which
 * all three outward conversions share.
 */
#include "core/Colour.h"

#include "core/Numbers.h"

#include <QStringList>

#include <cmath>

namespace {
// Only spaces count here, as in the colour boxes' own trimming: a tab stays.
QString trimmedOfSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}
} // namespace

ColourValue ParseColour(QString& colourText) {
    colourText = trimmedOfSpaces(colourText);
    const QStringView text(colourText);
    const double red = leadingNumber(text.left(3));
    const double green = text.size() > 4 ? leadingNumber(text.mid(4, 3)) : 0;
    const double blue = leadingNumber(text.right(3));
    // The sum becomes a 32-bit value rounding half to even; a sum that does
    // not fit gives 0.
    const double sum = std::nearbyint(red + green * 256 + blue * 65536);
    // Even three characters can overflow: "9e9" reads as nine thousand million.
    if (!std::isfinite(sum) || sum < -2147483648.0 || sum > 2147483647.0)
        return 0;
    return static_cast<ColourValue>(sum);
}

ColourValue ParseColour(const QString& colourText) {
    // The copy is not const, so this reaches the trimming overload and leaves the caller's text
    // alone.
    QString copy = colourText;
    return ParseColour(copy);
}

namespace {
int byteOf(ColourValue value, int shift) {
    // For -1 and shift 8, floor gives -1 and the mask 255; integer division would truncate to 0.
    const qint64 divided = static_cast<qint64>(std::floor(double(value) / double(1 << shift)));
    return int(divided & 255);
}
} // namespace

QString PaddedColourText(ColourValue value) {
    const auto three = [](int v) {
        return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
    };
    return three(byteOf(value, 0)) + u',' + three(byteOf(value, 8)) + u',' +
           three(byteOf(value, 16));
}

QString PlainColourText(ColourValue value) {
    return QStringLiteral("%1,%2,%3")
        .arg(byteOf(value, 0))
        .arg(byteOf(value, 8))
        .arg(byteOf(value, 16));
}

QString PadColourFields(const QString& colourText) {
    QStringList fields = colourText.split(u',');
    for (QString& f : fields) {
        const QString t = f.trimmed();
        // Empty fields become "000", longer ones are only trimmed: "5, 12,1234" gives
        // "005,012,1234".
        f = t.size() < 3 ? QString(3 - t.size(), u'0') + t : t;
    }
    return fields.join(u',');
}

QColor toQColor(ColourValue value) {
    return QColor(byteOf(value, 0), byteOf(value, 8), byteOf(value, 16));
}

ColourValue fromQColor(const QColor& colour) {
    // Alpha is dropped, so a translucent colour comes back opaque.
    return colour.red() + colour.green() * 256 + colour.blue() * 65536;
}
