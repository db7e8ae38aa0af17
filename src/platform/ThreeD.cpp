#include "platform/ThreeD.h"

#include <QPainter>
#include <QPixmap>

// Enter on a focused button clicks it, as Space does.
ThreeDButton::ThreeDButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setAutoDefault(true);
}

void ThreeDButton::setPicture(const QImage& picture) {
    setIcon(QIcon(QPixmap::fromImage(picture)));
    setIconSize(picture.size());
}

ThreeDPanel::ThreeDPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

void ThreeDPanel::setBackColor(const QColor& colour) {
    m_back = colour;
    update();
}

void ThreeDPanel::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.fillRect(rect(), m_back);
    }
    QFrame::paintEvent(event);
}
