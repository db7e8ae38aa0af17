#include "platform/PictureBox.h"
#include "support/Painted.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every pixel its own colour, so that a part drawn out of its place shows.
QImage pattern(QSize size, QImage::Format format) {
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgba(x * 2, y * 3, (x + y) % 256, x < size.width() / 2 ? 255 : 0));
    return image;
}

// The largest number of rectangles in the regions a widget was painted in.
class RegionCount : public QObject {
public:
    int most = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            most = qMax(most, static_cast<QPaintEvent*>(event)->region().rectCount());
        return false;
    }
};

// A box whose picture changes behind an opaque control in front of it is
// repainted around that control, a region of several rectangles; what it
// then shows is what a fresh paint of it shows.
TEST(PictureBoxTest, RepaintAroundAControlInFrontShowsWhatAFreshPaintShows) {
    struct Case {
        const char* what;
        QImage picture;
        bool border;
    };
    const Case cases[] = {
        {"opaque, covering the box", pattern({100, 80}, QImage::Format_RGB32), false},
        {"opaque, smaller than the box", pattern({60, 50}, QImage::Format_RGB32), false},
        {"half see-through", pattern({100, 80}, QImage::Format_ARGB32), false},
        {"with a border", pattern({100, 80}, QImage::Format_RGB32), true},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(120, 100);
        auto* box = new PictureBox(&window);
        box->setGeometry(10, 10, 100, 80);
        box->setBackColor(Qt::blue);
        box->setBorder(c.border);
        QImage before(box->size(), QImage::Format_RGB32);
        before.fill(Qt::red);
        box->setPicture(before);
        auto* front = new PictureBox(&window);
        front->setGeometry(40, 30, 30, 30);
        front->setBackColor(Qt::green);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents();

        RegionCount regions;
        box->installEventFilter(&regions);
        box->setPicture(c.picture);
        QCoreApplication::sendPostedEvents();
        ASSERT_GT(regions.most, 1) << c.what;
        EXPECT_TRUE(shownOnScreen(window) == freshPaint(window)) << c.what;
    }
}

} // namespace
