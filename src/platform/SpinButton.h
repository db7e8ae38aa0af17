#pragma once

#include <QTimer>
#include <QWidget>

// A small up-down control: the upper half raises SpinUp, the lower half
// SpinDown, once on the press and then repeatedly while the button is held.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(17, 21); }

signals:
    void SpinUp();
    void SpinDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Half { None, Up, Down };
    void spin();

    Half m_pressed = Half::None;
    QTimer m_repeat;
};
