#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// A picture box: a background colour with an optional picture at its top-left
// corner. Mouse events report the button, the shift state in the classic form
// (1 Shift, 2 Ctrl, 4 Alt) and the position in pixels; a press released over
// the box also raises clicked().
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setBackColor(const QColor& colour);
    QColor backColor() const { return m_back; }
    void setPicture(const QImage& picture);
    // The picture is made when it is first painted or asked for: a box that
    // stays hidden at start-up costs nothing then.
    void setPictureLater(std::function<QImage()> make);
    const QImage& picture() const;
    void setBorder(bool border);

    // Classic button numbers: 1 left, 2 right, 4 middle.
    static int buttonNumber(Qt::MouseButton button);
    static int shiftState(Qt::KeyboardModifiers modifiers);
    // The buttons held during a move, added up in the same numbers.
    static int buttonsHeld(Qt::MouseButtons buttons);

signals:
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor m_back{192, 192, 192};
    mutable QImage m_picture;
    mutable std::function<QImage()> m_make;
    bool m_border = false;
    bool m_pressed = false;
};
