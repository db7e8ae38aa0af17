/*
 * Checks a list whose rows count from 1 and carry a text, an icon number and a tag. The fixture
 * shows a real window, so clicks and keys pass through Qt's event handling and come back as the
 * list's signals. The current row and the selected marks are followed separately, with 0 standing
 * for no row. Rows can also come from a ListItemSource, which makes them when they are needed.
 */
#include "platform/ListView.h"
#include "platform/ImageList.h"

#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.resize(300, 200);
        // Rows name these icons by the numbers 1 to 3; 0 means no icon.
        for (int k = 1; k <= 3; ++k) {
            QImage icon(14, 14, QImage::Format_RGB32);
            icon.fill(Qt::red);
            images.add(icon);
        }
        list.setImageList(&images);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }

    QStringList texts() const {
        QStringList t;
        for (int r = 1; r <= list.count(); ++r)
            t << list.itemText(r);
        return t;
    }

    // Declared before list, so that it is destroyed after the list that was given its address.
    ImageList images{QSize(14, 14), QColor(192, 192, 192)};
    ListView list;
};

TEST_F(ListViewTest, InsertsAtRowsCountedFromOne) {
    list.addItem("b", 1, "10");
    list.insertItem(1, "a", 2);
    list.insertItem(3, "d", 3);
    list.insertItem(3, "c", 0);
    // A row past the end appends. Until here a went in before b, d at row 3 was the new end, and c
    // at row 3 then moved d to row 4.
    list.insertItem(99, "e", 1);
    EXPECT_EQ(texts(), QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(list.itemIcon(1), 2);
    EXPECT_EQ(list.itemTag(2), "10");
    EXPECT_EQ(list.itemIcon(3), 0);
    // The model counts from 0, so index 2 is row 3, whose icon number is 0.
    EXPECT_TRUE(list.model()->index(2, 0).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(list.model()->index(0, 0).data(Qt::DecorationRole).isNull());
    list.removeItem(2);
    EXPECT_EQ(texts(), QStringList({"a", "c", "d", "e"}));
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentRow(), 0);
}

TEST_F(ListViewTest, CurrentItemAndSelectedFlagsAreSeparate) {
    list.addItems({{"a", 1, ""}, {"b", 1, ""}, {"c", 1, ""}, {"d", 1, ""}});
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.lastSelectedRow(), 0);
    list.setCurrentRow(3);
    EXPECT_EQ(list.currentRow(), 3);
    EXPECT_FALSE(list.isRowSelected(3));
    list.setRowSelected(2, true);
    list.setRowSelected(4, true);
    EXPECT_EQ(list.lastSelectedRow(), 4);
    list.setRowSelected(4, false);
    EXPECT_EQ(list.lastSelectedRow(), 2);
    // Rows inserted above keep the marks with their rows.
    list.insertItem(1, "z", 1);
    EXPECT_TRUE(list.isRowSelected(3));
    EXPECT_FALSE(list.isRowSelected(2));
    EXPECT_EQ(list.lastSelectedRow(), 3);
}

TEST_F(ListViewTest, ClickMarksTheRowAndMakesItCurrent) {
    list.addItems({{"a", 1, ""}, {"b", 1, ""}, {"c", 1, ""}});
    int clicks = 0, downs = 0, doubles = 0;
    QObject::connect(&list, &ListView::Click, [&] { ++clicks; });
    QObject::connect(&list, &ListView::MouseDown, [&](int button, int, double, double) {
        EXPECT_EQ(button, 1);
        ++downs;
    });
    QObject::connect(&list, &ListView::DblClick, [&] { ++doubles; });
    // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
    // list itself.
    const QRect second = list.visualRect(list.model()->index(1, 0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_TRUE(list.isRowSelected(2));
    const QRect third = list.visualRect(list.model()->index(2, 0));
    // With Control held, row 3 must join the selection while row 2 keeps its mark.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, third.center());
    EXPECT_TRUE(list.isRowSelected(2));
    EXPECT_TRUE(list.isRowSelected(3));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, third.center());
    // The double click's own press is released, or later tests would move
    // the pointer with the button still held.
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(clicks, 2);
    EXPECT_GE(downs, 2);
    EXPECT_EQ(doubles, 1);
}

TEST_F(ListViewTest, KeyDownCanDiscardTheKey) {
    list.addItems({{"a", 1, ""}, {"b", 1, ""}});
    list.setCurrentRow(1);
    QList<int> codes;
    bool discard = false;
    QObject::connect(&list, &ListView::KeyDown, [&](int& code, int) {
        codes << code;
        // The handler gets the code by reference, and setting it to 0 discards the key. The Up key
        // is therefore still reported as 38, yet the current row stays 2.
        if (discard)
            code = 0;
    });
    QTest::keyClick(&list, Qt::Key_Delete);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 2);
    discard = true;
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(codes, QList<int>({46, 40, 38}));
}

// Rows made on demand count how often they were made.
class CountingSource : public ListItemSource {
public:
    qsizetype count() const override { return 1000; }
    ListItem item(qsizetype index) const override {
        ++made;
        // The index counts from 0 and the icon numbers repeat 1, 2, 3: index 998 gives 998 % 3 + 1
        // = 3.
        return {QStringLiteral("row %1").arg(index), int(index % 3) + 1, QString::number(index)};
    }
    mutable int made = 0;
};

TEST_F(ListViewTest, RowsFromASourceAreMadeOnceWhenNeeded) {
    auto source = std::make_shared<CountingSource>();
    list.addItem("first", 1);
    list.addItems(source);
    ASSERT_EQ(list.count(), 1001);
    const int shown = source->made;
    EXPECT_LT(shown, 1000);
    // The row added first takes row 1, so source index 0 is row 2 and row 1000 is index 998.
    EXPECT_EQ(list.itemText(1000), "row 998");
    EXPECT_EQ(list.itemTag(1000), "998");
    EXPECT_EQ(list.itemIcon(1000), 3);
    const int afterRead = source->made;
    EXPECT_EQ(list.itemText(1000), "row 998");
    // A second read must use the row already made, so the count stays as it was.
    EXPECT_EQ(source->made, afterRead);

    // Rows inserted, removed and changed around rows not yet made keep
    // every row in its place.
    list.insertItem(2, "inserted", 2);
    // After the insertion, source indexes 0 to 3 are at rows 3 to 6. Removing row 4 takes out
    // index 1, so index 3 moves up to row 5. One row in and one out leave 1,001.
    list.removeItem(4);
    list.setItemTag(5, "changed");
    EXPECT_EQ(list.itemText(1), "first");
    EXPECT_EQ(list.itemText(2), "inserted");
    EXPECT_EQ(list.itemText(3), "row 0");
    EXPECT_EQ(list.itemText(4), "row 2");
    EXPECT_EQ(list.itemText(5), "row 3");
    EXPECT_EQ(list.itemTag(5), "changed");
    EXPECT_EQ(list.count(), 1001);
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

} // namespace
