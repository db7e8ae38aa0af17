#pragma once

#include <QList>
#include <QPixmap>
#include <QRegion>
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
    // Where shown buttons paint every one of their pixels, in the toolbar's
    // coordinates: nothing behind that area can be seen.
    QRegion opaqueArea() const;

signals:
    void buttonClick(int index);
    // The opaque area moved or changed: a button moved, showed, hid, or
    // turned opaque or see-through with its look, or the toolbar moved.
    void opaqueAreaChanged();

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void layoutButtons();

    QList<QToolButton*> m_buttons;
    int m_buttonWidth = 47;
};
