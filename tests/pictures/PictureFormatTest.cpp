/*
 * Checks the text form of a picture in both directions: a grid is encoded to an entry, and column
 * lines are decoded to the rows they light. Each column from the first used to the last becomes
 * four hex digits, with row 0 in the lowest bit and row 15 in the highest. Tables of cases feed
 * the parameterized tests, and a round trip ties the two directions together by comparing whole
 * grids.
 */
#include "pictures/PictureFormat.h"

#include <gtest/gtest.h>

#include <ostream>

#include <utility>
#include <vector>

namespace {

using Cells = std::vector<std::pair<int, int>>; // (column, row)

PicGrid gridWith(const Cells& cells) {
    PicGrid grid;
    for (auto [column, row] : cells)
        grid.set(column, row, PicGrid::Lit);
    return grid;
}

Cells bottomRow() {
    Cells cells;
    for (int c = 0; c < 16; ++c)
        cells.push_back({c, 15});
    return cells;
}

Cells everyCell() {
    Cells cells;
    for (int c = 0; c < 16; ++c)
        for (int r = 0; r < 16; ++r)
            cells.push_back({c, r});
    return cells;
}

QString lines(const QString& line, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += line + QStringLiteral("\r\n");
    return text;
}

struct EncodeCase {
    const char* what;
    Cells cells;
    QString name;
    int first;
    int last;
    QString entry;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label instead of the
// raw bytes when a case fails.
void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.what;
}

class EncodePictureTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodePictureTest, WritesTheEntryText) {
    const EncodeCase& c = GetParam();
    const PicGrid grid = gridWith(c.cells);
    EXPECT_EQ(FirstUsedColumn(grid), c.first);
    EXPECT_EQ(LastUsedColumn(grid), c.last);
    EXPECT_EQ(EncodePicture(grid, c.name), c.entry);
}

// The number after the name is last - first + 1, so columns 3 to 7 give 5 and the dark columns
// between are written as 0000. With no used column it is -1 - 16 + 1 = -16, and no column lines
// follow. In DigitsInRowOrder, rows 1, 3, 13 and 15 set hex 2 + 8 + 2000 + 8000, which is A00A.
// Labels become part of the test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Pictures, EncodePictureTest,
    ::testing::Values(
        EncodeCase{"OneCellTopRow", {{5, 0}}, "dot", 5, 5, "\r\ndot\r\n1\r\n0001\r\n"},
        EncodeCase{"ColumnsThreeAndSeven",
                   {{3, 0}, {7, 15}},
                   "pair",
                   3,
                   7,
                   "\r\npair\r\n5\r\n0001\r\n0000\r\n0000\r\n0000\r\n8000\r\n"},
        EncodeCase{"BottomRow", bottomRow(), "floor", 0, 15,
                   "\r\nfloor\r\n16\r\n" + lines("8000", 16)},
        EncodeCase{"EveryCell", everyCell(), "full", 0, 15,
                   "\r\nfull\r\n16\r\n" + lines("FFFF", 16)},
        EncodeCase{"EmptyGrid", {}, "none", 16, -1, "\r\nnone\r\n-16\r\n"},
        EncodeCase{"DigitsInRowOrder",
                   {{0, 4}, {1, 8}, {1, 9}, {1, 10}, {1, 11}, {2, 1}, {2, 3}, {2, 13}, {2, 15}},
                   "bits",
                   0,
                   2,
                   "\r\nbits\r\n3\r\n0010\r\n0F00\r\nA00A\r\n"},
        EncodeCase{"NameKeptAsTyped", {{0, 0}}, " Pic  ", 0, 0, "\r\n Pic  \r\n1\r\n0001\r\n"},
        EncodeCase{
            "HiddenColumnNotStored", {{16, 0}, {16, 5}}, "edge", 16, -1, "\r\nedge\r\n-16\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

struct DecodeCase {
    const char* what;
    QString line;
    std::vector<int> rows; // in the order they are lit
};

void PrintTo(const DecodeCase& c, std::ostream* os) {
    *os << c.what;
}

class PictureColumnRowsTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(PictureColumnRowsTest, LightsTheRowsOfItsBits) {
    const DecodeCase& c = GetParam();
    const QList<int> rows = PictureColumnRows(c.line);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnLines, PictureColumnRowsTest,
    ::testing::Values(
        DecodeCase{"Dark", "0000\r", {}},
        DecodeCase{"AllRows", "FFFF\r", {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        DecodeCase{"TopAndBottom", "8001\r", {15, 0}}, DecodeCase{"ShortLine", "7", {14, 13, 12}},
        DecodeCase{"LowerCase", "00ff\r", {7, 6, 5, 4, 3, 2, 1, 0}},
        DecodeCase{"MixedCase", "0F0f", {11, 10, 9, 8, 3, 2, 1, 0}},
        DecodeCase{"OnlyFourCharactersRead", "0001F", {0}},
        DecodeCase{"UnknownCharactersDark", "zG 1", {0}}, DecodeCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.what); });

// Longer text yields the sum of its digits, not a hex number: 1F gives 1 + 15 = 16 and ff gives
// 30.
TEST(HexDigitValue, ReadsEveryHexDigitInEitherCase) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"0", 0}, {"9", 9}, {"A", 10}, {"F", 15}, {"a", 10},  {"f", 15}, {"G", 0},
                 {"g", 0}, {" ", 0}, {"\r", 0}, {"", 0},   {"1F", 16}, {"ff", 30}};
    for (const auto& c : cases)
        EXPECT_EQ(HexDigitValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(EncodePicture, DecodingItsColumnLinesGivesThePictureBack) {
    const PicGrid grid = gridWith({{2, 0}, {2, 7}, {4, 15}, {9, 3}, {9, 12}});
    const QStringList entryLines =
        EncodePicture(grid, QStringLiteral("x")).split(QStringLiteral("\r\n"));
    PicGrid back;
    // Indexes 0 to 2 hold a blank, the name and the count, and the final line break leaves an
    // empty last string, so both ends are skipped. Index 3 is the first used column, here 2.
    for (qsizetype i = 3; i < entryLines.size() - 1; ++i)
        for (int row : PictureColumnRows(entryLines[i]))
            back.set(int(i - 3) + FirstUsedColumn(grid), row, PicGrid::Lit);
    EXPECT_EQ(back.cells, grid.cells);
}

} // namespace
