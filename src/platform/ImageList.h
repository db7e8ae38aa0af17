#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>

#include <functional>

// A numbered list of images of one size, counted from 1, with the colour that
// counts as transparent when an image is drawn masked.
class ImageList {
public:
    ImageList(QSize size, QColor maskColour) : m_size(size), m_mask(maskColour) {}

    void add(const QImage& image) { m_images.append({image, {}}); }
    // The image is made when it is first asked for.
    void addLater(std::function<QImage()> make) { m_images.append({{}, std::move(make)}); }
    int count() const { return int(m_images.size()); }
    QSize imageSize() const { return m_size; }
    QColor maskColour() const { return m_mask; }
    // Image k (1-based); a null image outside the list.
    QImage image(int k) const;
    // Image k with its mask colour made transparent.
    QPixmap masked(int k) const;

private:
    QSize m_size;
    QColor m_mask;
    struct Entry {
        QImage image;
        std::function<QImage()> make;
    };
    mutable QList<Entry> m_images;
};
