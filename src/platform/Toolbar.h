#pragma once

#include <QList>
#include <QPixmap>
#include <QWidget>

class QToolButton;

// A row of push buttons, each showing its caption under its image, with a
// tool tip. Buttons are numbered from 1; a click on an enabled button raises
// buttonClick with its number.
class Toolbar : public QWidget {
    Q_OBJECT
public:
    explicit Toolbar(QWidget* parent = nullptr);

    void addButton(const QString& caption, const QString& toolTip, const QPixmap& image);
    int buttonCount() const { return int(m_buttons.size()); }
    QToolButton* button(int index) const;
    void setButtonEnabled(int index, bool enabled);
    bool isButtonEnabled(int index) const;
    // The width of every button, in pixels.
    void setButtonWidth(int width);
    int buttonWidth() const { return m_buttonWidth; }

signals:
    void buttonClick(int index);

private:
    void layoutButtons();

    QList<QToolButton*> m_buttons;
    int m_buttonWidth = 47;
};
