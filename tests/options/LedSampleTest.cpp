/*
 * Checks the animated sample on the options tab: how its frame number advances, how a frame is
 * drawn and how colours and border sizes reach it. The window's own timer is stopped where frames
 * matter, and the handlers are called by hand. For drawing, the real frames are swapped for plain
 * ones whose colour tells which frame was used.
 */
#include "support/LoadedWindow.h"

#include "options/LedSample.h"
#include "options/OptionsTab.h"
#include "platform/PictureBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

class LedSampleTest : public LoadedWindow {
protected:
    // Frame k: a sprite of colour k, seen only where its mask is not light grey
    // (the left half).
    void useTestFrames() {
        frm->imglstSprite = ImageList(QSize(35, 56), QColor(192, 192, 192));
        frm->imglstMask = ImageList(QSize(35, 56), QColor(192, 192, 192));
        // Red is ten times the frame number, so one pixel identifies the frame.
        for (int k = 1; k <= 8; ++k) {
            QImage sprite(35, 56, QImage::Format_RGB32);
            sprite.fill(QColor(k * 10, 0, 0));
            QImage mask(35, 56, QImage::Format_RGB32);
            mask.fill(QColor(192, 192, 192));
            for (int y = 0; y < 56; ++y)
                for (int x = 0; x < 17; ++x)
                    mask.setPixel(x, y, qRgb(0, 0, 0));
            frm->imglstSprite.add(sprite);
            frm->imglstMask.add(mask);
        }
    }
};

// Zero is the state before the first tick. After 8 the count goes back to 1, not to 0.
TEST_F(LedSampleTest, FramesRunOneToEightAndAgain) {
    LedSample& s = *load().options->sample;
    frm->tmrLED->stop();
    EXPECT_EQ(s.LEDFrame, 0);
    QList<int> frames;
    for (int i = 0; i < 10; ++i) {
        frm->options->tmrLED_Timer();
        frames.append(s.LEDFrame);
    }
    EXPECT_EQ(frames, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 1, 2}));
}

TEST_F(LedSampleTest, FrameIsDrawnMaskedOverTheBackground) {
    load();
    frm->tmrLED->stop();
    useTestFrames();
    LedSample& s = *frm->options->sample;
    // The handler advances before it draws, so starting from 2 draws frame 3, whose red is 30.
    s.LEDFrame = 2;
    s.tmrLED_Timer();
    const QImage drawn = s.picPreview->picture();
    ASSERT_EQ(drawn.size(), s.picPreview->size());
    // The 35 by 56 frame is centred. Column 3 lies in the 17 masked-in columns and shows the
    // sprite; column 30 does not and stays transparent, as does the corner outside the frame.
    const QPoint origin((drawn.width() - 35) / 2, (drawn.height() - 56) / 2);
    EXPECT_EQ(QColor(drawn.pixel(origin + QPoint(3, 10))), QColor(30, 0, 0));
    EXPECT_EQ(qAlpha(drawn.pixel(origin + QPoint(30, 10))), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
}

TEST_F(LedSampleTest, ChangingEitherColourBoxRecolours) {
    OptionsTab& o = *load().options;
    // Fields with leading zeros are read as decimal: 010 is 10.
    o.txtLEDBackColor->setText(QStringLiteral("010,200,030"));
    o.txtBorderColor->setText(QStringLiteral("255,0,0"));
    EXPECT_EQ(o.sample->picPreview->backColor(), QColor(10, 200, 30));
    EXPECT_EQ(o.sample->pnlPreview->backColor(), QColor(255, 0, 0));
}

TEST_F(LedSampleTest, BorderSizesFitThePictureInsideThePanel) {
    OptionsTab& o = *load().options;
    PreviewPanel& panel = *o.sample->pnlPreview;
    o.cmbOuterBorderSize->setCurrentIndex(o.cmbOuterBorderSize->findText(QStringLiteral("10")));
    o.cmbMiddleBorderSize->setCurrentIndex(o.cmbMiddleBorderSize->findText(QStringLiteral("1")));
    // The outer size was set last and gives the bevel, counted twice around the middle size: 10 +
    // 1 + 10 = 21. In the 97 by 137 panel that leaves a picture of 55 by 95.
    EXPECT_EQ(panel.inset(), 21);
    EXPECT_EQ(o.sample->picPreview->geometry(), panel.rect().adjusted(21, 21, -21, -21));
}

} // namespace
