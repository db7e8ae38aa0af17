#pragma once

#include "core/Colour.h"
#include "platform/ThreeD.h"

#include <QImage>
#include <QObject>

#include <array>

class ImageList;
class PictureBox;
class QWidget;

// The sample's panel: a raised outer bevel, a flat border in the panel's
// colour and a sunken inner bevel; the picture inside fills what is left.
class PreviewPanel : public ThreeDPanel {
    Q_OBJECT
public:
    explicit PreviewPanel(QWidget* parent = nullptr);

    // The outer and the inner bevel share one width.
    void setBevelWidth(int width);
    int bevelWidth() const { return m_bevel; }
    // The flat band between the bevels.
    void setBorderWidth(int width);
    int borderWidth() const { return m_border; }
    // The whole of the border on each side.
    int inset() const { return 2 * m_bevel + m_border; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitChild();

    int m_bevel = 3;
    int m_border = 3;
};

// The animated LED sample of the Options tab: the border colour and sizes
// around the LED background, with one frame of a lit LED drawn over it.
class LedSample : public QObject {
    Q_OBJECT
public:
    // The frames: `mask` and `sprite` hold one image per frame, 1 to 8.
    LedSample(const ImageList& mask, const ImageList& sprite, QWidget* fraPreview);

    PreviewPanel* pnlPreview = nullptr;
    PictureBox* picPreview = nullptr;
    PictureBox* picMask = nullptr;
    PictureBox* picSprite = nullptr;

    // The frame shown, 1 to 8; 0 before the first tick.
    int LEDFrame = 0;

    void setBorderColour(ColourValue colour);
    void setBackColour(ColourValue colour);
    // Shows the next frame.
    void tmrLED_Timer();
    // Draws the current frame again, at the middle of the LED background.
    void drawFrame();

private:
    // A frame as shown, made for a box size from the two source images.
    struct MadeFrame {
        QImage image;
        QSize size;
        qint64 sprite = 0;
        qint64 mask = 0;
    };
    QImage frameImage(int frame);
    QImage composeFrame(const QImage& spriteSource, const QImage& maskSource) const;

    const ImageList& imglstMask;
    const ImageList& imglstSprite;
    std::array<MadeFrame, 8> m_frames;
};
