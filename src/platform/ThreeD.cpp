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

// The panel fills all of itself with its back colour, so whatever lies
// behind it need not be painted when the panel or a control on it is.
ThreeDPanel::ThreeDPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAttribute(Qt::WA_OpaquePaintEvent, m_back.alpha() == 255);
}

void ThreeDPanel::setBackColor(const QColor& colour) {
    m_back = colour;
    setAttribute(Qt::WA_OpaquePaintEvent, m_back.alpha() == 255);
    update();
}

void ThreeDPanel::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.fillRect(rect(), m_back);
    }
    QFrame::paintEvent(event);
}
