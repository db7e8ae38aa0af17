#include "platform/ThreeD.h"
#include "support/Painted.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A focused 3-D button is clicked by Return, Enter and Space alike.
TEST(ThreeDButton, KeysOnTheFocusedButtonClickIt) {
    QWidget window;
    auto* button = new ThreeDButton(QStringLiteral("Save"), &window);
    window.show();
    button->setFocus();
    int clicks = 0;
    QObject::connect(button, &ThreeDButton::clicked, [&clicks] { ++clicks; });
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(button, key);
    EXPECT_EQ(clicks, 3);
}

// A control on a panel is repainted without what lies behind the panel
// wherever the panel's back colour covers it: the window then shows what a
// fresh paint of it shows, with an opaque back colour and a see-through one.
TEST(ThreeDPanel, RepaintingAControlOnItShowsWhatAFreshPaintShows) {
    const struct {
        const char* what;
        QColor back;
    } cases[] = {
        {"the classic grey", QColor(192, 192, 192)},
        {"an opaque colour", QColor(200, 40, 40)},
        {"a see-through colour", QColor(200, 40, 40, 100)},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.resize(160, 120);
        auto* behind = new QWidget(&window);
        behind->setGeometry(0, 0, 160, 120);
        behind->setAutoFillBackground(true);
        QPalette blue = behind->palette();
        blue.setColor(QPalette::Window, Qt::blue);
        behind->setPalette(blue);
        auto* panel = new ThreeDPanel(&window);
        panel->setGeometry(20, 20, 120, 80);
        panel->setBackColor(c.back);
        auto* label = new QLabel(QStringLiteral("one"), panel);
        label->setGeometry(10, 10, 80, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::sendPostedEvents();

        for (const char* text : {"two", "three"}) {
            label->setText(QString::fromLatin1(text));
            QCoreApplication::sendPostedEvents();
        }
        EXPECT_TRUE(shownOnScreen(window) == freshPaint(window)) << c.what;
    }
}
