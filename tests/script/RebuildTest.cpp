/*
 * Checks how a whole script is turned into list rows, each with a text, an icon number and a
 * colour number. A table of named cases feeds one parameterised test, which compares the result of
 * rebuildRows row by row. Lines are not read in isolation: what a line does not supply can come
 * from the row before it, so the order of lines within a case is part of what it tests.
 */
#include "script/ScriptLine.h"

#include <gtest/gtest.h>

namespace script {
// Lets GoogleTest print a row readably when a comparison fails. It is found by argument-dependent
// lookup, so it has to stay in the namespace of ScriptRow and not move into the unnamed one below.
void PrintTo(const ScriptRow& row, std::ostream* os) {
    *os << "{\"" << row.text.toStdString() << "\", " << row.icon << ", " << row.colour << "}";
}
} // namespace script

using namespace script;

namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique. Give as many rows as lines, since the loop uses one index for both.
struct RebuildCase {
    const char* name;
    QStringList lines;
    QList<ScriptRow> rows;
};

class Rebuild : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(Rebuild, ClassifiesEveryLine) {
    const RebuildCase& c = GetParam();
    const QList<ScriptRow> rows = rebuildRows(c.lines);
    // Each line gives exactly one row, even an unknown one. A wrong count ends the test before the
    // loop indexes the lists.
    ASSERT_EQ(rows.size(), c.lines.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Adds the script line to a failure message, which would otherwise show only the two rows.
        SCOPED_TRACE(c.lines[i].toStdString());
        EXPECT_EQ(rows[i], c.rows[i]);
    }
}

// Colour numbers are red + green * 256 + blue * 65536, so 000,000,003 gives 196608. A colour at
// the very end of a line reads as black: "Show color=000,001,000" gives 0, not 256. Pause and
// Clear take over the colour of the row before, and an unknown line repeats that row whole, or is
// blank when it comes first. An unknown word starting with "Over" is still read as a scroll, but
// keeps the icon before it: 9 after a Pause. Scroll rows have one space before the bracket here,
// where addedEntryText puts two.
INSTANTIATE_TEST_SUITE_P(
    Lines, Rebuild,
    ::testing::Values(
        RebuildCase{"Empty", {}, {}},
        RebuildCase{"Show", {"Show color=255,000,000 text=Hi"}, {{"\"Hi\"", 10, 255}}},
        RebuildCase{"ShowPicture",
                    {"Show color=000,000,001 picture=Star"},
                    {{"\"[Picture] Star\"", 10, 65536}}},
        RebuildCase{"ShowWithNothing", {"Show color=000,001,000"}, {{"\"\"", 10, 0}}},
        RebuildCase{"ScrollHasOneSpaceBeforeDelay",
                    {"ScrollLeft delay=50 frontGap=4 endGap=6 color=000,000,255 text=Go"},
                    {{"\"Go\" (Delay=50, Start Space=4, End Space=6)", 7, 16711680}}},
        RebuildCase{"ScrollWithoutGaps",
                    {"ScrollUp delay=50 color=000,000,000 text=Up"},
                    {{"\"Up\" (Delay=50, Start Space=, End Space=)", 1, 0}}},
        RebuildCase{"ScrollPicture",
                    {"OverScrollDown delay=9 color=001,000,000 picture=Star"},
                    {{"\"[Picture] Star\" (Delay=9, Start Space=, End Space=)", 6, 1}}},
        RebuildCase{
            "EveryScrollIcon",
            {"ScrollLeft delay=1 color=0 text=a", "ScrollRight delay=1 color=0 text=a",
             "ScrollUp delay=1 color=0 text=a", "ScrollDown delay=1 color=0 text=a",
             "OverScrollLeft delay=1 color=0 text=a", "OverScrollRight delay=1 color=0 text=a",
             "OverScrollUp delay=1 color=0 text=a", "OverScrollDown delay=1 color=0 text=a"},
            {{"\"a\" (Delay=1, Start Space=, End Space=)", 7, 0},
             {"\"a\" (Delay=1, Start Space=, End Space=)", 3, 0},
             {"\"a\" (Delay=1, Start Space=, End Space=)", 1, 0},
             {"\"a\" (Delay=1, Start Space=, End Space=)", 5, 0},
             {"\"a\" (Delay=1, Start Space=, End Space=)", 8, 0},
             {"\"a\" (Delay=1, Start Space=, End Space=)", 4, 0},
             {"\"a\" (Delay=1, Start Space=, End Space=)", 2, 0},
             {"\"a\" (Delay=1, Start Space=, End Space=)", 6, 0}}},
        RebuildCase{
            "PauseDelays",
            {"Pause delay=1500", "Pause delay=50", "Pause delay=", "Pause delay=abc", "Pause"},
            {{"(Delay for 1.500 seconds)", 9, 0},
             {"(Delay for 0.050 seconds)", 9, 0},
             {"(Delay for 0.000 seconds)", 9, 0},
             {"(Delay for 0.000 seconds)", 9, 0},
             {"(Delay for 0.000 seconds)", 9, 0}}},
        RebuildCase{"ClearHasCapitalT", {"Clear"}, {{"(Clear The LED)", 11, 0}}},
        RebuildCase{"ClearAllIsClear", {"ClearAll now"}, {{"(Clear The LED)", 11, 0}}},
        RebuildCase{"PauseAndClearTakeTheColourBefore",
                    {"Show color=255,000,000 text=Hi", "Pause delay=1000", "Clear"},
                    {{"\"Hi\"", 10, 255},
                     {"(Delay for 1.000 seconds)", 9, 255},
                     {"(Clear The LED)", 11, 255}}},
        RebuildCase{"UnknownFirstLineIsBlank", {"Bogus line", "Twice"}, {{"", 0, 0}, {"", 0, 0}}},
        RebuildCase{"UnknownLineRepeatsTheRowBefore",
                    {"Show color=000,000,002 text=Hi", "Bogus"},
                    {{"\"Hi\"", 10, 131072}, {"\"Hi\"", 10, 131072}}},
        RebuildCase{"OverOfNoKnownWordKeepsTheIconBefore",
                    {"Pause delay=1", "OverTheTop delay=2 color=000,000,001 text=z"},
                    {{"(Delay for 0.001 seconds)", 9, 0},
                     {"\"z\" (Delay=2, Start Space=, End Space=)", 9, 65536}}},
        RebuildCase{"LowerCaseIsUnknown",
                    {"clear", "show color=255,000,000 text=x"},
                    {{"", 0, 0}, {"", 0, 0}}},
        RebuildCase{"ColourMissingAtEndIsBlack",
                    {"ScrollUp delay=1 color=255,000,000"},
                    {{"\"\" (Delay=1, Start Space=, End Space=)", 1, 0}}},
        RebuildCase{"ClassifiesTheTrimmedLine",
                    {"  Show color=000,000,003 text=Hi"},
                    {{"\"Hi\"", 10, 196608}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
