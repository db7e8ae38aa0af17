#include "platform/Toolbar.h"

#include <QPixmap>
#include <QToolButton>

Toolbar::Toolbar(QWidget* parent) : QWidget(parent) {}

void Toolbar::addButton(const QString& caption, const QString& toolTip, const QPixmap& image) {
    auto* b = new QToolButton(this);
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

void Toolbar::layoutButtons() {
    for (int i = 0; i < buttonCount(); ++i)
        m_buttons[i]->setGeometry(1 + i * m_buttonWidth, 1, m_buttonWidth, height() - 2);
}
