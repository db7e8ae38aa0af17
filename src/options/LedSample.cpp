/*
 * Draws a small animated preview: a bevelled panel whose inner picture box shows one of eight LED
 * frames at a time. A tick advances the frame number; the frame is then cut out with its mask,
 * centred on a transparent canvas and kept until the box size or a source image changes. A new
 * bevel or border size refits the picture box, so kept frames are made again as they next come up.
 */
#include "options/LedSample.h"

#include "core/Units.h"
#include "platform/ImageList.h"
#include "platform/PictureBox.h"

#include <QPainter>

PreviewPanel::PreviewPanel(QWidget* parent) : ThreeDPanel(parent) {
    setFrameStyle(QFrame::NoFrame);
}

void PreviewPanel::setBevelWidth(int width) {
    m_bevel = qMax(0, width);
    fitChild();
    update();
}

void PreviewPanel::setBorderWidth(int width) {
    m_border = qMax(0, width);
    fitChild();
    update();
}

void PreviewPanel::resizeEvent(QResizeEvent* event) {
    ThreeDPanel::resizeEvent(event);
    fitChild();
}

// isHidden() is false for a child that merely sits on a tab not showing, so the picture is fitted
// there too. With the default sizes of 3 and 3 the inset is 9: a panel of 97 by 137 leaves the
// child 79 by 119.
void PreviewPanel::fitChild() {
    const QRect inside = rect().adjusted(inset(), inset(), -inset(), -inset());
    for (QObject* child : children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden())
            w->setGeometry(inside);
}

namespace {
// Draws one-pixel rings from the outside in and stops early once the rectangle is too small for
// another.
void bevel(QPainter& p, QRect r, int width, const QColor& topLeft, const QColor& bottomRight) {
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}
} // namespace

void PreviewPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), backColor());
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    QRect r = rect();
    bevel(p, r, m_bevel, light, dark);
    // Steps past the outer bevel and the flat band. With sizes 3 and 3 the inner bevel starts at 6
    // and ends at 9, where the child begins; the swapped colours make it look sunken.
    r.adjust(m_bevel + m_border, m_bevel + m_border, -(m_bevel + m_border), -(m_bevel + m_border));
    bevel(p, r, m_bevel, dark, light);
}

LedSample::LedSample(const ImageList& mask, const ImageList& sprite, QWidget* fraPreview)
    : QObject(fraPreview), imglstMask(mask), imglstSprite(sprite) {
    pnlPreview = new PreviewPanel(fraPreview);
    pnlPreview->setObjectName(QStringLiteral("pnlPreview"));
    pnlPreview->setGeometry(twipsRect(285, 960, 1455, 2055));

    picPreview = new PictureBox(pnlPreview);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->setGeometry(twipsRect(120, 105, 1215, 1815));
    picPreview->setBackColor(Qt::white);

    const auto hidden = [fraPreview](const char* name, const QRect& at, const ImageList& list) {
        auto* box = new PictureBox(fraPreview);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(at);
        box->setPictureLater([&list] { return list.image(1); });
        box->hide();
        return box;
    };
    picMask = hidden("picMask", twipsRect(660, 1410, 525, 840), imglstMask);
    picSprite = hidden("picSprite", twipsRect(825, 1545, 525, 840), imglstSprite);
    picSprite->setBackColor(Qt::white);
}

void LedSample::setBorderColour(ColourValue colour) {
    pnlPreview->setBackColor(toQColor(colour));
}

void LedSample::setBackColour(ColourValue colour) {
    picPreview->setBackColor(toQColor(colour));
}

void LedSample::tmrLED_Timer() {
    // 0 gives 1, 7 gives 8, and 8 wraps round to 1.
    LEDFrame = LEDFrame % 8 + 1;
    drawFrame();
}

void LedSample::drawFrame() {
    // Before the first tick nothing is drawn; the check also keeps the array index in frameImage
    // within 0 to 7.
    if (LEDFrame < 1 || LEDFrame > 8)
        return;
    picPreview->setPicture(frameImage(LEDFrame));
}

// The eight frames are made once for the box's size and kept: a tick only
// shows the next one, and costs next to nothing while the tab is hidden.
QImage LedSample::frameImage(int frame) {
    const QImage spriteSource = imglstSprite.image(frame);
    const QImage maskSource = imglstMask.image(frame);
    MadeFrame& made = m_frames[frame - 1];
    // cacheKey() changes when an image's contents do, so a replaced source is noticed without
    // comparing pixels.
    if (made.size == picPreview->size() && made.sprite == spriteSource.cacheKey() &&
        made.mask == maskSource.cacheKey())
        return made.image;
    made = {composeFrame(spriteSource, maskSource), picPreview->size(), spriteSource.cacheKey(),
            maskSource.cacheKey()};
    return made.image;
}

QImage LedSample::composeFrame(const QImage& spriteSource, const QImage& maskSource) const {
    // The mask's light grey marks where the LED background shows through.
    QImage sprite = spriteSource.convertToFormat(QImage::Format_ARGB32);
    const QImage mask = maskSource.convertToFormat(QImage::Format_RGB32);
    // Both sides of the comparison below carry full alpha, so only the exact mask colour is cut
    // out; a near shade stays opaque.
    const QRgb see = imglstMask.maskColour().rgb();
    for (int y = 0; y < sprite.height() && y < mask.height(); ++y)
        for (int x = 0; x < sprite.width() && x < mask.width(); ++x)
            if (mask.pixel(x, y) == see)
                sprite.setPixel(x, y, qRgba(0, 0, 0, 0));

    // The canvas stays transparent around the LED, so a new background colour needs no new frame.
    QImage canvas(picPreview->size(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.drawImage((canvas.width() - sprite.width()) / 2, (canvas.height() - sprite.height()) / 2,
                sprite);
    p.end();
    return canvas;
}
