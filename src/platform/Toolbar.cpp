/*
 * Shows a row of tool buttons that paint from cached pictures, and keeps track of where the row
 * hides what lies behind it. Painting a button compares its current look with the one its picture
 * was made for, redraws the picture on a difference, and scans the result for see-through pixels.
 * The outcome is kept in the button's WA_OpaquePaintEvent attribute, from which the toolbar
 * gathers its opaque area. Changes to a button travel through its callback to the toolbar's
 * signal.
 */
#include "platform/Toolbar.h"

#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// A button that paints from a picture of itself, made again only when its
// look changes: whatever moves behind the toolbar has the buttons repainted
// at every step, and the style's drawing costs far more than the picture.
class ToolbarButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    // Called when the area the button covers opaquely may have changed.
    std::function<void()> opaqueAreaChanged = [] {
    };

protected:
    // The base class handles the event first, so the button has already reacted to it when the
    // callback runs.
    bool event(QEvent* event) override {
        const bool result = QToolButton::event(event);
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            opaqueAreaChanged();
            break;
        default:
            break;
        }
        return result;
    }

    void paintEvent(QPaintEvent*) override {
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // Whatever the drawing depends on has to be part of this value. An influence left out
        // would not trigger a redraw, and the old picture would stay on screen.
        const Look look{int(option.state),
                        option.rect.size(),
                        option.text,
                        option.icon.cacheKey(),
                        option.iconSize,
                        int(option.toolButtonStyle),
                        int(option.features),
                        int(option.subControls),
                        int(option.activeSubControls),
                        int(option.arrowType),
                        option.palette.cacheKey(),
                        option.font,
                        devicePixelRatio(),
                        style()};
        // The null test covers the first paint, when there is no picture yet whatever m_look
        // holds.
        if (!(look == m_look) || m_picture.isNull()) {
            // The pixmap is sized in device pixels: a 47 by 40 button at ratio 2 gets 94 by 80.
            // Setting the ratio on it lets the style go on drawing in logical coordinates.
            m_picture = QPixmap(option.rect.size() * look.ratio);
            m_picture.setDevicePixelRatio(look.ratio);
            // A new pixmap has undefined contents. Starting from transparent makes pixels the
            // style leaves untouched show up in the alpha scan below.
            m_picture.fill(Qt::transparent);
            QPainter painter(&m_picture);
            style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
            painter.end();
            m_look = look;
            // A style that fills the whole button spares the repaint of what
            // lies behind it.
            const QImage drawn =
                m_picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // A single pixel with alpha below 255 settles the answer, and the scan stops after
            // that row.
            bool opaque = true;
            for (int y = 0; y < drawn.height() && opaque; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
                opaque = std::all_of(line, line + drawn.width(),
                                     [](QRgb pixel) { return qAlpha(pixel) == 255; });
            }
            // A button that turns see-through was painted without what lies
            // behind it this time: once more, with it.
            if (!opaque && testAttribute(Qt::WA_OpaquePaintEvent))
                update();
            // Only a real change of opacity is reported, so a redraw that stays opaque, such as
            // for a hover, raises nothing.
            if (opaque != testAttribute(Qt::WA_OpaquePaintEvent)) {
                setAttribute(Qt::WA_OpaquePaintEvent, opaque);
                opaqueAreaChanged();
            }
        }
        QPainter(this).drawPixmap(0, 0, m_picture);
    }

private:
    // Icon and palette are held as cache keys, which are cheap to compare; a new key for equal
    // contents costs only one extra redraw.
    struct Look {
        int state = 0;
        QSize size;
        QString text;
        qint64 icon = 0;
        QSize iconSize;
        int buttonStyle = 0;
        int features = 0;
        int subControls = 0;
        int activeSubControls = 0;
        int arrow = 0;
        qint64 palette = 0;
        QFont font;
        qreal ratio = 1;
        // Serves only for comparing addresses; the style is not reached through it.
        const QStyle* style = nullptr;
        bool operator==(const Look&) const = default;
    };
    Look m_look;
    QPixmap m_picture;
};

} // namespace

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {}

void Toolbar::addButton(const QString& caption, const QString& toolTip, const QPixmap& image) {
    // The toolbar is the parent and deletes the button; m_buttons only refers to it.
    auto* b = new ToolbarButton(this);
    b->opaqueAreaChanged = [this] {
        emit opaqueAreaChanged();
    };
    // Taken before the button is appended, so the first one gets 1. The click handler captures
    // this number by value.
    const int index = int(m_buttons.size()) + 1;
    b->setObjectName(QStringLiteral("tbarMain(%1)").arg(index));
    b->setText(caption);
    b->setToolTip(toolTip);
    b->setIcon(QIcon(image));
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(false);
    connect(b, &QToolButton::clicked, this, [this, index] { emit buttonClick(index); });
    m_buttons.append(b);
    layoutButtons();
}

QToolButton* Toolbar::button(int index) const {
    // Number 1 is list element 0. Zero, negative and too large numbers give null, which the two
    // methods below turn into no action and false.
    return index >= 1 && index <= buttonCount() ? m_buttons[index - 1] : nullptr;
}

void Toolbar::setButtonEnabled(int index, bool enabled) {
    if (QToolButton* b = button(index))
        b->setEnabled(enabled);
}

bool Toolbar::isButtonEnabled(int index) const {
    const QToolButton* b = button(index);
    return b && b->isEnabled();
}

void Toolbar::setButtonWidth(int width) {
    m_buttonWidth = width;
    layoutButtons();
}

// The attribute is set while painting, so a button contributes only after a paint has found it
// opaque.
QRegion Toolbar::opaqueArea() const {
    QRegion area;
    for (const QToolButton* b : m_buttons)
        if (b->isVisible() && b->testAttribute(Qt::WA_OpaquePaintEvent))
            area += b->geometry();
    return area;
}

// The buttons keep their positions within the toolbar when it moves and get no move event of their
// own, so the toolbar reports it.
void Toolbar::moveEvent(QMoveEvent*) {
    emit opaqueAreaChanged();
}

// With a width of 47 the buttons start at x 1, 48 and 95. One pixel stays free above and below,
// measured from the toolbar's height at the time of the call.
void Toolbar::layoutButtons() {
    for (int i = 0; i < buttonCount(); ++i)
        m_buttons[i]->setGeometry(1 + i * m_buttonWidth, 1, m_buttonWidth, height() - 2);
}
