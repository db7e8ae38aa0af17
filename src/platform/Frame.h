#pragma once

#include <QGroupBox>

// A frame as the classic windows draw it: an etched rectangle whose top line
// runs through the middle of the caption. The controls on it are placed in
// the frame's own coordinates; option buttons on one frame exclude each other.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(const QString& caption = {}, QWidget* parent = nullptr);

    // Where the caption is drawn over the top line; empty without a caption.
    QRect titleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A frame in its container, with its name, caption and place.
Frame* placeFrame(QWidget* parent, const char* name, const char* caption, const QRect& at);
