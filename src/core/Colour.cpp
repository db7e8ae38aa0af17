#include "core/Colour.h"

#include "core/Numbers.h"

#include <QStringList>

#include <cmath>

ColourValue ParseColour(QString& colourText) {
    colourText = colourText.trimmed();
    const auto field = [](QStringView s) {
        const double v = leadingNumber(s);
        return std::isfinite(v) ? static_cast<qint64>(v) : 0;
    };
    const qint64 red = field(QStringView(colourText).left(3));
    const qint64 green = field(QStringView(colourText).mid(4, 3));
    const qint64 blue = field(QStringView(colourText).right(3));
    return static_cast<ColourValue>(red + green * 256 + blue * 65536);
}

ColourValue ParseColour(const QString& colourText) {
    QString copy = colourText;
    return ParseColour(copy);
}

namespace {
int byteOf(ColourValue value, int shift) {
    const qint64 divided = static_cast<qint64>(std::floor(double(value) / double(1 << shift)));
    return int(divided & 255);
}
} // namespace

QString PaddedColourText(ColourValue value) {
    const auto three = [](int v) { return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')); };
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
        f = t.size() < 3 ? QString(3 - t.size(), u'0') + t : t;
    }
    return fields.join(u',');
}

QColor toQColor(ColourValue value) {
    return QColor(byteOf(value, 0), byteOf(value, 8), byteOf(value, 16));
}

ColourValue fromQColor(const QColor& colour) {
    return colour.red() + colour.green() * 256 + colour.blue() * 65536;
}
