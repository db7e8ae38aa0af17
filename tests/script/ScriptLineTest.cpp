/*
 * Pins down the text format of a script line from both sides: buildLine writes it from separate
 * values, and the reader functions take single fields back out. Tables of named cases cover each
 * side and the wording of newly added list entries, and plain tests then join the sides by writing
 * a line, reading it and writing it again. The readers search the line for key words instead of
 * splitting it into fields, which explains many of the less obvious expectations.
 */
#include "script/ScriptLine.h"

#include <gtest/gtest.h>

#include <functional>

using namespace script;

namespace {

// The arguments of buildLine in call order, then the line expected. Values that a function does
// not use are filled in on purpose in some cases, to show that they are left out.
struct BuildCase {
    const char* name;
    int code;
    ColourValue colour;
    QString delay, frontGap, endGap, text;
    QString line;
};

class BuildLine : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildLine, WritesTheGrammar) {
    const BuildCase& c = GetParam();
    EXPECT_EQ(buildLine(c.code, c.colour, c.delay, c.frontGap, c.endGap, c.text), c.line);
}

const QString hello = QStringLiteral("Hello there");

// An empty gap is left out, but one of only spaces keeps its key with an empty value; a gap of
// only a line break counts as empty. Delay and gaps are trimmed yet not checked as numbers, while
// the display text keeps its spaces and loses only line breaks. "[Picture]" counts only at the
// start and in this exact case. Colour 32768 is 128 * 256, so it gives 000,128,000. Dividing -1
// has to round down: each part then comes out as 255, where rounding towards zero would not give
// that.
INSTANTIATE_TEST_SUITE_P(
    Lines, BuildLine,
    ::testing::Values(
        BuildCase{"ScrollWithAllFields", 7, 255, "50", "5", "5", hello,
                  "ScrollLeft delay=50 frontGap=5 endGap=5 color=255,000,000 text=Hello there"},
        BuildCase{"EmptyGapsLeftOut", 2, 16711680, "40", "", "", "[Picture] Smile",
                  "OverScrollUp delay=40 color=000,000,255 picture=Smile"},
        BuildCase{"Show", 10, 32768, "50", "5", "5", "Welcome",
                  "Show color=000,128,000 text=Welcome"},
        BuildCase{"PauseCarriesOnlyDelay", 9, 255, "2000", "5", "5", "x", "Pause delay=2000"},
        BuildCase{"ClearCarriesNothing", 11, 255, "50", "5", "5", "x", "Clear"},
        BuildCase{"NoFunctionNoLine", 0, 0, "50", "5", "5", "x", ""},
        BuildCase{"UnknownCodeNoLine", 12, 0, "50", "5", "5", "x", ""},
        BuildCase{"SpacesOnlyGapKeepsEmptyField", 1, 0, "50", "  ", "", "x",
                  "ScrollUp delay=50 frontGap= color=000,000,000 text=x"},
        BuildCase{"SpacesOnlyEndGap", 5, 0, "50", "", " ", "x",
                  "ScrollDown delay=50 endGap= color=000,000,000 text=x"},
        BuildCase{"EmptyDelayInScroll", 3, 0, "", "5", "5", "x",
                  "ScrollRight delay= frontGap=5 endGap=5 color=000,000,000 text=x"},
        BuildCase{"EmptyDelayInPause", 9, 0, "", "", "", "", "Pause delay="},
        BuildCase{"ValuesTrimmedNotConverted", 4, 0, " abc ", " 5 ", " 6", "x",
                  "OverScrollRight delay=abc frontGap=5 endGap=6 color=000,000,000 text=x"},
        BuildCase{"TextKeptAsTyped", 10, 0, "", "", "", " a=b delay=3 ",
                  "Show color=000,000,000 text= a=b delay=3 "},
        BuildCase{"EmptyText", 10, 0, "", "", "", "", "Show color=000,000,000 text="},
        BuildCase{"EmptyPictureName", 10, 0, "", "", "", "[Picture] ",
                  "Show color=000,000,000 picture="},
        BuildCase{"PictureWithoutSpace", 10, 0, "", "", "", "[Picture]Star",
                  "Show color=000,000,000 picture=Star"},
        BuildCase{"PictureInsideTextStaysText", 10, 0, "", "", "", "ab[Picture]cd",
                  "Show color=000,000,000 text=ab[Picture]cd"},
        BuildCase{"PictureTagIsCaseSensitive", 10, 0, "", "", "", "[picture] Star",
                  "Show color=000,000,000 text=[picture] Star"},
        BuildCase{"LineBreaksNeverReachTheLine", 8, 0, "50\r\n", "5\r\n", "\r\n6", "a\r\nb",
                  "OverScrollLeft delay=50 frontGap=5 endGap=6 color=000,000,000 text=ab"},
        BuildCase{"GapOfOnlyALineBreakIsEmpty", 6, 0, "50", "\r\n", "5", "x",
                  "OverScrollDown delay=50 endGap=5 color=000,000,000 text=x"},
        BuildCase{"ColourZero", 10, 0, "", "", "", "x", "Show color=000,000,000 text=x"},
        BuildCase{"ColourGreenLowBit", 10, 256, "", "", "", "x", "Show color=000,001,000 text=x"},
        BuildCase{"ColourBlueLowBit", 10, 65536, "", "", "", "x", "Show color=000,000,001 text=x"},
        BuildCase{"NegativeColourRoundsDown", 10, -1, "", "", "", "x",
                  "Show color=255,255,255 text=x"}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds the reader as a std::function, so that one table can cover all the reader functions, which
// share the same signature.
struct ReadCase {
    const char* name;
    std::function<QString(const QString&)> reader;
    QString line;
    QString value;
};

class ReadField : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadField, ReadsAsTheGrammarSays) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(c.reader(c.line), c.value);
}

const QString scroll =
    QStringLiteral("ScrollLeft delay=50 frontGap=4 endGap=6 color=255,000,000 text=Hello there");

// A value ends at the next space, so "delay=5 0" reads as 5. The first match in the whole line
// wins, even inside the display text: "text=go delay=9 now" gives a delay of 9, but a real delay=7
// earlier in the line hides a later one. Missing fields differ by reader: "0" for the delay,
// "0,0,0" for the colour, empty for gaps and text. The colour keeps its closing space and reads as
// empty without one, whereas a delay at the end of the line is still found.
INSTANTIATE_TEST_SUITE_P(
    Readers, ReadField,
    ::testing::Values(
        ReadCase{"Delay", GetDelayParam, scroll, "50"},
        ReadCase{"FrontGap", GetFrontGapParam, scroll, "4"},
        ReadCase{"EndGap", GetEndGapParam, scroll, "6"},
        ReadCase{"ColourKeepsItsSpace", GetColorParam, scroll, "255,000,000 "},
        ReadCase{"TextToTheEnd", GetTextParam, scroll, "Hello there"},
        ReadCase{"NoPicture", GetPictureParam, scroll, ""},
        ReadCase{"DelayAbsent", GetDelayParam, "Show color=000,000,000 text=x", "0"},
        ReadCase{"FrontGapAbsent", GetFrontGapParam, "ScrollUp delay=5 color=1 text=x", ""},
        ReadCase{"EndGapAbsent", GetEndGapParam, "ScrollUp delay=5 color=1 text=x", ""},
        ReadCase{"ColourAbsent", GetColorParam, "Pause delay=5", "0,0,0"},
        ReadCase{"TextAbsent", GetTextParam, "Pause delay=5", ""},
        ReadCase{"EmptyDelay", GetDelayParam, "Pause delay=", ""},
        ReadCase{"DelayAtTheEnd", GetDelayParam, "Pause delay=2000", "2000"},
        ReadCase{"ValueWithASpace", GetDelayParam,
                 "ScrollUp delay=5 0 color=000,000,000 text=", "5"},
        ReadCase{"KeysAreCaseSensitive", GetDelayParam, "Show Delay=5 color=000,000,000 text=x",
                 "0"},
        ReadCase{"DelayFoundInDisplayText", GetDelayParam,
                 "Show color=000,000,000 text=go delay=9 now", "9"},
        ReadCase{"FrontGapFoundInDisplayText", GetFrontGapParam,
                 "ScrollUp delay=5 color=000,000,000 text=frontGap=3", "3"},
        ReadCase{"FieldBeforeDisplayText", GetDelayParam,
                 "ScrollUp delay=7 color=000,000,000 text=delay=9", "7"},
        ReadCase{"ColourAtTheEnd", GetColorParam, "Show color=255,000,000", ""},
        ReadCase{"TextWithSpacesAndKeys", GetTextParam, "Show color=000,000,000 text= a=b x ",
                 " a=b x "},
        ReadCase{"Picture", GetPictureParam, "Show color=000,000,000 picture=Smile",
                 "[Picture] Smile"},
        ReadCase{"EmptyPicture", GetPictureParam, "Show color=000,000,000 picture=", "[Picture] "},
        ReadCase{"PayloadIsTextFirst", entryPayload, "Show color=000,000,000 text=Hi", "Hi"},
        ReadCase{"PayloadFallsBackToPicture", entryPayload, "Show color=000,000,000 picture=Star",
                 "[Picture] Star"},
        ReadCase{"CommandClear", GetScriptCommand, "Clear", "Clear"},
        ReadCase{"CommandClearAll", GetScriptCommand, "ClearAll now", "Clear"},
        ReadCase{"CommandKeepsItsSpace", GetScriptCommand, "Pause delay=5", "Pause "},
        ReadCase{"CommandWithoutSpace", GetScriptCommand, "Pause", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptLine, ColourTextReadsBackExactly) {
    // Covers zero, the full red part, the lowest bits of green and blue, white, and the mixed
    // value 8421504, which is 128 in all three parts. The text field that follows supplies the
    // space the colour reader needs.
    for (ColourValue v : {0, 255, 256, 65536, 16777215, 8421504}) {
        const QString line = buildLine(Show, v, {}, {}, {}, QStringLiteral("x"));
        EXPECT_EQ(ParseColour(GetColorParam(line)), v) << line.toStdString();
    }
}

TEST(ScriptLine, ColourAtTheEndReadsAsBlack) {
    // Without a space after it the colour reads as an empty string, and that parses to 0, not 255.
    EXPECT_EQ(ParseColour(GetColorParam("Show color=255,000,000")), 0);
}

TEST(ScriptLine, FunctionWordsAreExact) {
    // Checks that word and code map back to each other for all 11 functions, both for the bare
    // word and for a complete line.
    for (int code = 1; code <= 11; ++code) {
        EXPECT_EQ(functionCode(functionWord(code)), code);
        EXPECT_EQ(functionCodeOfLine(buildLine(code, 0, "1", "2", "3", "x")), code);
    }
    // Clear matches by its beginning alone, so "ClearAll" counts as Clear. The other words need
    // the space after them, which is why a bare "Pause" gives 0, and their case must match.
    EXPECT_EQ(functionCodeOfLine("ClearAll now"), Clear);
    EXPECT_EQ(functionCodeOfLine("ScrollSideways delay=5"), 0);
    EXPECT_EQ(functionCodeOfLine("scrollup delay=5"), 0);
    EXPECT_EQ(functionCodeOfLine("Pause"), 0);
    EXPECT_EQ(functionWord(0), QString());
}

// Writing a line again from its own fields gives the same line.
TEST(ScriptLine, RewritingFromTheReadersKeepsTheLine) {
    const QString texts[] = {"Hello there", "[Picture] Smile", "", "[Picture] "};
    // Covers each function with text, a picture, an empty text and an empty picture name, with and
    // without gaps. Pause and Clear write no colour, so reading 0 instead of 0x123456 does not
    // change their second line.
    for (int code = 1; code <= 11; ++code)
        for (const QString& text : texts)
            for (const QString& gap : {QString(), QStringLiteral("5")}) {
                // 0x123456 has three different parts, red 86, green 52 and blue 18, so swapping
                // any two would show.
                const QString line = buildLine(code, 0x123456, "50", gap, gap, text);
                const QString again = buildLine(
                    functionCodeOfLine(line), ParseColour(GetColorParam(line)), GetDelayParam(line),
                    GetFrontGapParam(line), GetEndGapParam(line), entryPayload(line));
                EXPECT_EQ(again, line);
            }
}

// A key word typed into the display text turns into a field when the line
// is written again.
TEST(ScriptLine, KeyInDisplayTextBecomesAFieldWhenRewritten) {
    // Both gaps are empty, so the first line has no gap field and the reader finds "frontGap=3" in
    // the text. Rewriting then adds a real field with 3 and keeps the text as well.
    const QString line = buildLine(1, 0, "5", "", "", "frontGap=3");
    const QString again = buildLine(1, 0, GetDelayParam(line), GetFrontGapParam(line),
                                    GetEndGapParam(line), entryPayload(line));
    EXPECT_EQ(again, "ScrollUp delay=5 frontGap=3 color=000,000,000 text=frontGap=3");
}

// The fields are strings because addedEntryText takes them as typed, with no conversion
// beforehand.
struct EntryCase {
    const char* name;
    int code;
    QString text, delay, start, end;
    QString entry;
};

class AddedEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(AddedEntry, ReadsAsTheListShowsIt) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(addedEntryText(c.code, c.text, c.delay, c.start, c.end), c.entry);
}

// Scroll entries show the values untrimmed, so " 7" keeps its space. Pause divides by 1000 and
// shows three decimals: 1500 gives 1.500, and 0.5 gives 0.0005, which is shown as 0.001. Only the
// leading number counts and blanks inside it are skipped, so "2 5 0x" is read as 250 and gives
// 0.250. Text that does not start with a number counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Entries, AddedEntry,
    ::testing::Values(
        EntryCase{"Scroll", 7, "Neon", "1500", "5", "5",
                  "\"Neon\"  (Delay=1500, Start Space=5, End Space=5)"},
        EntryCase{"ScrollTakesBoxesAsTheyAre", 2, " a ", " 7", "", "x",
                  "\" a \"  (Delay= 7, Start Space=, End Space=x)"},
        EntryCase{"PauseInSeconds", 9, "", "1500", "", "", "(Delay for 1.500 seconds)"},
        EntryCase{"PauseShortDelay", 9, "", "50", "", "", "(Delay for 0.050 seconds)"},
        EntryCase{"PauseLongDelay", 9, "", "1234567", "", "", "(Delay for 1234.567 seconds)"},
        EntryCase{"PauseRounds", 9, "", "0.5", "", "", "(Delay for 0.001 seconds)"},
        EntryCase{"PauseLeadingNumber", 9, "", "2 5 0x", "", "", "(Delay for 0.250 seconds)"},
        EntryCase{"PauseNotANumber", 9, "", "abc", "", "", "(Delay for 0.000 seconds)"},
        EntryCase{"Show", 10, "[Picture] Star", "", "", "", "\"[Picture] Star\""},
        EntryCase{"Clear", 11, "x", "", "", "", "(Clear the LED)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
