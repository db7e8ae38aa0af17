#include "platform/ImageList.h"

#include <QBitmap>

QPixmap ImageList::masked(int k) const {
    const QImage img = image(k);
    if (img.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(img);
    pixmap.setMask(QBitmap::fromImage(img.createMaskFromColor(m_mask.rgb(), Qt::MaskInColor)));
    return pixmap;
}
