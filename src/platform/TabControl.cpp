#include "platform/TabControl.h"

#include "platform/PictureBox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTabBar>

namespace {
// Forwards mouse moves over a page's own surface to the tab control.
class Page : public QWidget {
public:
    Page(TabControl* owner) : QWidget(owner), owner(owner) { setMouseTracking(true); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        // A move over a child that does not track the mouse comes up here
        // too; it is not over the page's own surface. A disabled control
        // takes no mouse input: a move over it is a move over what holds it.
        QWidget* child = childAt(event->position().toPoint());
        while (child && child != this && !child->isEnabled())
            child = child->parentWidget();
        if (child && child != this)
            return;
        QMouseEvent moved(event->type(), mapTo(owner, event->position()), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers());
        QCoreApplication::sendEvent(owner, &moved);
    }

private:
    TabControl* owner;
};
} // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), m_bar(new QTabBar(this)) {
    setMouseTracking(true);
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    // The headers and the strip beside them are the control's own surface.
    // The filter reports their moves; the bar ignores most of them, which
    // must not reach this control a second time.
    m_bar->setMouseTracking(true);
    m_bar->setAttribute(Qt::WA_NoMousePropagation);
    m_bar->installEventFilter(this);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab < 0 || tab == m_current)
            return;
        const int previous = m_current;
        m_current = tab;
        showCurrent();
        emit tabClick(previous);
    });
}

QWidget* TabControl::addTab(const QString& caption) {
    auto* p = new Page(this);
    p->setObjectName(QStringLiteral("TabMain.page(%1)").arg(m_pages.size()));
    p->setGeometry(rect());
    m_pages.append(p);
    m_bar->addTab(caption);
    showCurrent();
    return p;
}

QWidget* TabControl::page(int tab) const {
    return tab >= 0 && tab < tabCount() ? m_pages[tab] : nullptr;
}

void TabControl::setCurrentTab(int tab) {
    if (tab >= 0 && tab < tabCount())
        m_bar->setCurrentIndex(tab);
}

void TabControl::showCurrent() {
    for (int i = 0; i < tabCount(); ++i)
        m_pages[i]->setVisible(i == m_current);
    m_bar->raise();
}

void TabControl::resizeEvent(QResizeEvent*) {
    for (QWidget* p : m_pages)
        p->setGeometry(rect());
    m_bar->setGeometry(0, 0, width(), m_bar->sizeHint().height());
    m_bar->raise();
}

bool TabControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_bar && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const QPointF pos = m_bar->mapTo(this, move->position());
        emit mouseMove(0, PictureBox::shiftState(move->modifiers()), pos.x(), pos.y());
    }
    return QWidget::eventFilter(watched, event);
}

void TabControl::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit mouseMove(0, PictureBox::shiftState(event->modifiers()), pos.x(), pos.y());
}
