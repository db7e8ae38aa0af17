#include "pictures/PictureGridBox.h"

#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

PictureGridBox::PictureGridBox(QSize pixels, QWidget* parent)
    : QWidget(parent), m_image(pixels, QImage::Format_RGB32) {
    m_image.fill(backColor());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureGridBox::Cls() {
    m_image.fill(backColor());
    update();
}

QPoint PictureGridBox::pixelAt(double x, double y) const {
    return QPoint(int(std::floor(x * pixelsPerUnitX())), int(std::floor(y * pixelsPerUnitY())));
}

// A load fills hundreds of small rectangles: they are written straight into
// the image's rows, which a painter would do alike at many times the cost.
// Only pixels that change are marked for repainting, as one rectangle around
// all changed since the last paint: redrawn grid lines change nothing, and a
// load that lets events run after each column repaints just that column
// instead of the whole box each time.
void PictureGridBox::fillPixels(const QRect& pixels, const QColor& colour) {
    const QRect clipped = pixels & m_image.rect();
    if (clipped.isEmpty())
        return;
    const QRgb value = colour.rgb();
    uchar* bits = m_image.bits();
    const qsizetype stride = m_image.bytesPerLine();
    const int width = clipped.width();
    bool changed = false;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride) + clipped.left();
        for (int x = 0; x < width; ++x) {
            changed |= row[x] != value;
            row[x] = value;
        }
    }
    if (!changed)
        return;
    m_unpainted |= clipped;
    update(m_unpainted);
}

void PictureGridBox::verticalLine(double x, const QColor& colour) {
    fillPixels(QRect(pixelAt(x, 0).x(), 0, 1, m_image.height()), colour);
}

void PictureGridBox::horizontalLine(double y, const QColor& colour) {
    fillPixels(QRect(0, pixelAt(0, y).y(), m_image.width(), 1), colour);
}

void PictureGridBox::fillRect(const QRectF& units, const QColor& colour) {
    // The first and last pixels whose centres lie inside [left, right) and [top, bottom).
    const auto first = [](double edge) {
        return int(std::ceil(edge - 0.5));
    };
    const int left = first(units.left() * pixelsPerUnitX());
    const int right = first(units.right() * pixelsPerUnitX()) - 1;
    const int top = first(units.top() * pixelsPerUnitY());
    const int bottom = first(units.bottom() * pixelsPerUnitY()) - 1;
    if (right >= left && bottom >= top)
        fillPixels(QRect(QPoint(left, top), QPoint(right, bottom)), colour);
}

std::optional<QColor> PictureGridBox::point(double x, double y) const {
    const QPoint at = pixelAt(x, y);
    if (!m_image.rect().contains(at))
        return std::nullopt;
    return m_image.pixelColor(at);
}

void PictureGridBox::paintEvent(QPaintEvent* event) {
    // Every update asked for since the last paint is part of this one.
    m_unpainted = QRect();
    QPainter painter(this);
    if (!m_image.rect().contains(event->rect()))
        painter.fillRect(event->rect(), backColor());
    painter.drawImage(event->rect().topLeft(), m_image, event->rect());
}

void PictureGridBox::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    const QPointF pos = event->position();
    const double x = (std::floor(pos.x()) + 0.5) / pixelsPerUnitX();
    const double y = (std::floor(pos.y()) + 0.5) / pixelsPerUnitY();
    emit mouseDown(PictureBox::buttonNumber(event->button()),
                   PictureBox::shiftState(event->modifiers()), x, y);
}

void PictureGridBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool over = rect().contains(event->position().toPoint());
    if (m_pressed && over)
        emit clicked();
    m_pressed = false;
}
