/*
 * Hands out numbered images and runs a deferred maker at the first request, whether for the plain
 * or the masked form.
 */
#include "platform/ImageList.h"

#include <QBitmap>

QImage ImageList::image(int k) const {
    if (k < 1 || k > count())
        return {};
    Entry& entry = m_images[k - 1];
    if (entry.make) {
        entry.image = entry.make();
        // Dropping the maker means it runs once, even if it returned a null image.
        entry.make = {};
    }
    return entry.image;
}

QPixmap ImageList::masked(int k) const {
    const QImage img = image(k);
    if (img.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(img);
    pixmap.setMask(QBitmap::fromImage(img.createMaskFromColor(m_mask.rgb(), Qt::MaskInColor)));
    return pixmap;
}
