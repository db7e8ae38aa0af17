#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <optional>

// The picture box of the picture grid. Whatever is drawn on it goes into an
// image that the box paints from, so a window that covers it erases nothing
// and a drawn colour can be read back.
//
// Its coordinates are grid units, 16 across and 16 down from the top-left
// corner, scaled plainly onto the pixels of the box:
//   x_px = x_units * width / 16,  y_px = y_units * height / 16
// (181 by 180 pixels give 11.3125 and 11.25 pixels to the unit). A point and
// a one-pixel line lie in the pixel that holds their position; a filled
// rectangle covers the pixels whose centres it holds; a mouse press is
// reported at the centre of the pressed pixel, so it reaches the cell whose
// fill covers that pixel.
class PictureGridBox : public QWidget {
    Q_OBJECT
public:
    PictureGridBox(QSize pixels, QWidget* parent);

    static constexpr double ScaleWidth = 16;
    static constexpr double ScaleHeight = 16;

    QColor backColor() const { return Qt::white; }

    // The whole box back to its background.
    void Cls();
    // One-pixel lines across the box: vertical at x, horizontal at y.
    void verticalLine(double x, const QColor& colour);
    void horizontalLine(double y, const QColor& colour);
    void fillRect(const QRectF& units, const QColor& colour);
    // The drawn colour at the point; nothing outside the box.
    std::optional<QColor> point(double x, double y) const;

    const QImage& image() const { return m_image; }
    // The pixel that holds a point given in grid units.
    QPoint pixelAt(double x, double y) const;

signals:
    // Any mouse button; the classic button and shift numbers, X and Y in grid units.
    void mouseDown(int button, int shift, double x, double y);
    // A press released over the box.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double pixelsPerUnitX() const { return m_image.width() / ScaleWidth; }
    double pixelsPerUnitY() const { return m_image.height() / ScaleHeight; }
    void fillPixels(const QRect& pixels, const QColor& colour);

    QImage m_image;
    // Changed pixels not painted yet.
    QRect m_unpainted;
    bool m_pressed = false;
};
