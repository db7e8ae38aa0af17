/*
 * Draws a button in layers: the style's bevel, an optional colour bar at the bottom, then picture,
 * caption and focus outline. The setters store a value and ask for a repaint, and painting works
 * everything out anew from the current size. The bar takes its space from the area in which
 * picture and caption are centred.
 */
#include "platform/PictureButton.h"

#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void PictureButton::setColor(ColourValue colour) {
    m_colour = colour;
    update();
}

void PictureButton::setShowsColour(bool shows) {
    m_showsColour = shows;
    update();
}

QSize PictureButton::sizeHint() const {
    // The three pixels added on each side match the margin that paintEvent() leaves around the
    // picture.
    return m_picture.isNull() ? QSize(40, 24) : m_picture.size() + QSize(6, 6);
}

namespace {
QRect colourBar(const QRect& inner) {
    // A 46 by 30 button has an inner area from (3, 3) to (42, 26), so the bar fills x 5 to 40 and
    // y 22 to 25.
    return {inner.left() + 2, inner.bottom() - 4, inner.width() - 4, 4};
}
} // namespace

QRect PictureButton::captionRect() const {
    // These steps must match paintEvent(), except that the one-pixel shift of a pressed button is
    // left out here.
    QRect inner = rect().adjusted(3, 3, -3, -3);
    if (m_showsColour)
        inner.setBottom(colourBar(inner).top() - 1);
    return inner;
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.palette.setColor(QPalette::Button, QColor(192, 192, 192));
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);

    QRect inner = rect().adjusted(3, 3, -3, -3);
    // Shifting the inner area before the bar is worked out moves bar, picture and caption
    // together.
    if (isDown())
        inner.translate(1, 1);
    if (m_showsColour) {
        const QRect bar = colourBar(inner);
        p.fillRect(bar, toQColor(m_colour));
        inner.setBottom(bar.top() - 1);
    }
    if (!m_picture.isNull()) {
        const QPoint at = inner.center() - QPoint(m_picture.width() / 2, m_picture.height() / 2);
        p.drawImage(at, m_picture);
    }
    if (!text().isEmpty()) {
        p.setPen(isEnabled() ? Qt::black : Qt::gray);
        p.drawText(inner, Qt::AlignCenter, text());
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // drawRect() paints one pixel beyond the rectangle's size, so -5 leaves the same
        // four-pixel margin at right and bottom as at left and top.
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    emit gotFocus();
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    emit lostFocus();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    // The move is the button's own: it must not reach the container too.
    event->accept();
    const QPointF pos = event->position();
    emit mouseMove(0, PictureBox::shiftState(event->modifiers()), pos.x(), pos.y());
}
