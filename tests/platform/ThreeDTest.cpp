#include "platform/ThreeD.h"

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
