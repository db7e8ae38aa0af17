/*
 * Checks the conversions between a colour number, its "r,g,b" text and QColor. The number holds
 * red in the low byte, green in the next and blue above it. ParseColour reads its text at fixed
 * places, so the three-digit fields written by PaddedColourText are what make a round trip exact.
 * The larger tests loop over tables, and SCOPED_TRACE names the row that failed.
 */
#include "core/Colour.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

struct ParseCase {
    const char* text;
    ColourValue expected;
    // What the caller's own string holds after the call, because ParseColour trims its argument in
    // place.
    const char* trimmed;
};

TEST(ParseColour, ReadsThreeFixedPlaces) {
    // The fields are the first three characters, three from the fifth on, and the last three; in a
    // short text they overlap. "0,0,255" yields "0,0", "255" and "255", hence 0, 255 and 255.
    // Halves round to even, so 1.5 and 2.5 both give 2, and fields are not limited to 255.
    const ParseCase cases[] = {
        {"255,000,000", 255, "255,000,000"},
        {"000,255,000", 255 * 256, "000,255,000"},
        {"000,000,255", 255 * 65536, "000,000,255"},
        {"192,192,192", 192 + 192 * 256 + 192 * 65536, "192,192,192"},
        {"  010,020,030  ", 10 + 20 * 256 + 30 * 65536, "010,020,030"},
        // Unpadded texts are read at the same places, so most read wrong.
        {"0,0,0", 0, "0,0,0"},
        {"255,0,0", 255, "255,0,0"},
        {"0,0,255", 255 * 256 + 255 * 65536, "0,0,255"},
        {"10,20,30", 10, "10,20,30"},
        {"", 0, ""},
        {"   ", 0, ""},
        // Blanks inside a field are skipped by the leading-number rule.
        {"  1,  2,  3", 1 + 2 * 256 + 3 * 65536, "1,  2,  3"},
        // Only spaces are trimmed: the tab stays and shifts the fields.
        {"\t001,002,003", 3 * 65536, "\t001,002,003"},
        {"abc,def,ghi", 0, "abc,def,ghi"},
        {"999,999,999", 999 + 999 * 256 + 999 * 65536, "999,999,999"},
        {"1.5,000,000", 2, "1.5,000,000"},
        {"2.5,000,000", 2, "2.5,000,000"},
        {"-01,000,000", -1, "-01,000,000"},
        {"9e9,000,000", 0, "9e9,000,000"},
        {"12", 12 + 12 * 65536, "12"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(ParseColour(text), c.expected);
        EXPECT_EQ(text, QString::fromLatin1(c.trimmed));
        EXPECT_EQ(ParseColour(QString::fromLatin1(c.text)), c.expected);
    }
}

struct TextCase {
    ColourValue value;
    const char* padded;
    const char* plain;
};

TEST(ColourText, SplitsTheValueIntoBytes) {
    // 0x123456 splits into 0x56, 0x34 and 0x12, that is 86, 52 and 18. Bits above the third byte
    // are dropped, so 16777216 reads as black.
    const TextCase cases[] = {
        {0, "000,000,000", "0,0,0"},
        {255, "255,000,000", "255,0,0"},
        {256, "000,001,000", "0,1,0"},
        {65536, "000,000,001", "0,0,1"},
        {0x123456, "086,052,018", "86,52,18"},
        {16777215, "255,255,255", "255,255,255"},
        {16777216, "000,000,000", "0,0,0"},
        // Negative values divide rounding down.
        {-1, "255,255,255", "255,255,255"},
        {-256, "000,255,255", "0,255,255"},
        {-65536, "000,000,255", "0,0,255"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PaddedColourText(c.value), QString::fromLatin1(c.padded));
        EXPECT_EQ(PlainColourText(c.value), QString::fromLatin1(c.plain));
    }
}

TEST(ColourText, PaddedTextReadsBackExactly) {
    // These values lie within 0 to 16777215; beyond that range the text drops the upper bits and
    // could not give the number back.
    for (const ColourValue v : {0, 1, 255, 256, 0x123456, 0x00FF00, 16777215}) {
        QString text = PaddedColourText(v);
        EXPECT_EQ(ParseColour(text), v) << text.toStdString();
    }
}

TEST(PadColourFields, PadsEachFieldToThreeDigits) {
    // Three digits are a minimum: "1234" keeps its four.
    const std::pair<const char*, const char*> cases[] = {
        {"5,10,255", "005,010,255"},  {"192,192,192", "192,192,192"}, {"0,0,0", "000,000,000"},
        {" 1, 2 ,3 ", "001,002,003"}, {"1234,5,6", "1234,005,006"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PadColourFields(QString::fromLatin1(text)), QString::fromLatin1(expected));
    }
}

TEST(QtColour, SwapsTheByteOrder) {
    EXPECT_EQ(toQColor(0x123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(fromQColor(QColor(0x56, 0x34, 0x12)), 0x123456);
    EXPECT_EQ(fromQColor(toQColor(0xABCDEF)), 0xABCDEF);
}

} // namespace
