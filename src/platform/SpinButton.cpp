/*
 * Draws two arrow buttons, one above the other, and turns a held mouse button into a series of
 * signals. The pressed half is the shared state: a press sets it, painting and the repeat timer
 * read it, and a release clears it.
 */
#include "platform/SpinButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QStyleOptionButton>

namespace {
constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 80;
} // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        // Only the first wait is long: a held button signals at about 0, 400, 480 and 560 ms.
        m_repeat.setInterval(RepeatMs);
        spin();
    });
}

void SpinButton::spin() {
    if (m_pressed == Half::Up)
        emit SpinUp();
    else if (m_pressed == Half::Down)
        emit SpinDown();
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // With an odd height the lower half gets the extra pixel: 21 splits into 10 and 11.
    // mousePressEvent divides at the same place, so the half that reacts is the half drawn.
    const int half = height() / 2;
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = halves[i];
        const bool down = (i == 0 && m_pressed == Half::Up) || (i == 1 && m_pressed == Half::Down);
        option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
        option.palette.setColor(QPalette::Button, QColor(192, 192, 192));
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);

        const QPoint c = halves[i].center() + (down ? QPoint(1, 1) : QPoint());
        // A half of 17 by 10 gives 10 / 4 = 2, which is also the minimum.
        const int w = std::max(2, std::min(halves[i].width(), halves[i].height()) / 4);
        QPolygon arrow;
        if (i == 0)
            arrow << QPoint(c.x() - w, c.y() + w / 2) << QPoint(c.x() + w, c.y() + w / 2)
                  << QPoint(c.x(), c.y() - w / 2 - 1);
        else
            arrow << QPoint(c.x() - w, c.y() - w / 2) << QPoint(c.x() + w, c.y() - w / 2)
                  << QPoint(c.x(), c.y() + w / 2 + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? Qt::black : Qt::gray);
        p.drawPolygon(arrow);
    }
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = event->position().y() < height() / 2 ? Half::Up : Half::Down;
    update();
    // Sets the long first wait again, since the last hold may have left the short one. The pressed
    // half must be set before spin, which reads it.
    m_repeat.start(FirstRepeatMs);
    spin();
}

void SpinButton::mouseReleaseEvent(QMouseEvent*) {
    m_repeat.stop();
    m_pressed = Half::None;
    update();
}
