/*
 * Paints a group box by hand instead of through the style. Two offset rectangles, dark then light,
 * make the etched line, and the caption goes over a strip cleared in its top edge. titleRect()
 * gives paintEvent() that strip.
 */
#include "platform/Frame.h"

#include "platform/Controls.h"

#include <QPainter>

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QRect Frame::titleRect() const {
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics(font());
    const int left = 8;
    return {left, 0, metrics.horizontalAdvance(title()) + 2, metrics.height()};
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // A 100 by 50 frame with 14-pixel text gets a line at y 7, 98 wide and 41 high; drawRect()
    // adds a pixel and the light copy another, which just fits.
    const QRect line(0, top, width() - 2, height() - top - 2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(line);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(line.translated(1, 1));
    const QRect text = titleRect();
    if (text.isEmpty())
        return;
    p.fillRect(text, palette().color(QPalette::Window));
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
}

Frame* placeFrame(QWidget* parent, const char* name, const char* caption, const QRect& at) {
    return placeControl<Frame>(parent, name, at, QString::fromLatin1(caption));
}
