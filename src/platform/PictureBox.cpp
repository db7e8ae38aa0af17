#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

// The box paints every one of its pixels over its back colour, so what lies
// behind it need not be painted first.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, m_back.alpha() == 255);
}

void PictureBox::setBackColor(const QColor& colour) {
    m_back = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, m_back.alpha() == 255);
    update();
}

void PictureBox::setPicture(const QImage& picture) {
    m_make = {};
    m_picture = picture;
    update();
}

void PictureBox::setPictureLater(std::function<QImage()> make) {
    m_make = std::move(make);
    m_picture = QImage();
    update();
}

const QImage& PictureBox::picture() const {
    if (m_make) {
        m_picture = m_make();
        m_make = {};
    }
    return m_picture;
}

void PictureBox::setBorder(bool border) {
    m_border = border;
    update();
}

int PictureBox::buttonNumber(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int PictureBox::buttonsHeld(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int PictureBox::shiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // An opaque picture that covers the whole box hides the back colour.
    const QImage& shown = picture();
    if (shown.isNull() || shown.hasAlphaChannel() || !shown.rect().contains(rect()))
        p.fillRect(rect(), m_back);
    if (!shown.isNull()) {
        // The painter copies a picture straight into a plain rectangle but
        // blends it, far more slowly, into a region of several: each
        // rectangle of such a region is drawn on its own.
        const QRegion& region = event->region();
        if (region.rectCount() == 1) {
            p.drawImage(0, 0, shown);
        } else {
            const qreal ratio = shown.devicePixelRatio();
            for (const QRect& part : region) {
                p.setClipRect(part);
                p.drawImage(part.topLeft(), shown,
                            QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
            }
            p.setClipping(false);
        }
    }
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    m_pressed = true;
    const QPointF pos = event->position();
    emit mouseDown(buttonNumber(event->button()), shiftState(event->modifiers()), pos.x(), pos.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit mouseUp(buttonNumber(event->button()), shiftState(event->modifiers()), pos.x(), pos.y());
    const bool over = rect().contains(pos.toPoint());
    if (m_pressed && over)
        emit clicked();
    m_pressed = false;
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit mouseMove(buttonsHeld(event->buttons()), shiftState(event->modifiers()), pos.x(), pos.y());
}
