#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>

// A numbered list of images of one size, counted from 1, with the colour that
// counts as transparent when an image is drawn masked.
class ImageList {
public:
    ImageList(QSize size, QColor maskColour) : m_size(size), m_mask(maskColour) {}

    void add(const QImage& image) { m_images.append(image); }
    int count() const { return int(m_images.size()); }
    QSize imageSize() const { return m_size; }
    QColor maskColour() const { return m_mask; }
    // Image k (1-based); a null image outside the list.
    QImage image(int k) const { return k >= 1 && k <= count() ? m_images[k - 1] : QImage(); }
    // Image k with its mask colour made transparent.
    QPixmap masked(int k) const;

private:
    QSize m_size;
    QColor m_mask;
    QList<QImage> m_images;
};
