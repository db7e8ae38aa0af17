#pragma once

#include "core/Colour.h"

#include <QAbstractButton>
#include <QImage>

// A picture button: a light grey face with a picture or a caption, and a
// colour property. With showsColour set the face shows the colour as a bar
// under the caption. Focus changes and mouse moves are signalled so that the
// owning window can react to them.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void setColor(ColourValue colour);
    ColourValue color() const { return m_colour; }
    void setShowsColour(bool shows);

    // Free text for the program's own use.
    QString Tag;

    QSize sizeHint() const override;
    // Where the caption is drawn while the button is up.
    QRect captionRect() const;

signals:
    void gotFocus();
    void lostFocus();
    void mouseMove(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
    ColourValue m_colour = 0;
    bool m_showsColour = false;
};
