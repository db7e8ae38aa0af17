#pragma once

#include <QFrame>
#include <QImage>
#include <QPushButton>

// A push button with an optional picture in place of its caption.
class ThreeDButton : public QPushButton {
    Q_OBJECT
public:
    explicit ThreeDButton(const QString& caption = {}, QWidget* parent = nullptr);
    void setPicture(const QImage& picture);
};

// A panel with a raised bevel; its background colour can be set.
class ThreeDPanel : public QFrame {
    Q_OBJECT
public:
    explicit ThreeDPanel(QWidget* parent = nullptr);
    void setBackColor(const QColor& colour);
    QColor backColor() const { return m_back; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_back{192, 192, 192};
};
