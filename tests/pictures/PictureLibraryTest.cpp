/*
 * Checks how a text library of pictures is read, searched and rewritten. An entry is a name on the
 * first line or after an empty line, then a width line, then column lines up to the next empty
 * line. LibraryText first gives every line a CR LF end, and the other functions are tested on text
 * in that form: names are listed, an entry is found by position, its columns are read, and a new
 * entry is put in its place. Small files in tables hold the edge cases; built libraries cover long
 * searches and positions past 32,767.
 */
#include "pictures/PictureLibrary.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The library functions are tested on mended text, so a case may be written with bare LF or
// without a last line end.
QByteArray text(const char* file) {
    return LibraryText(QByteArray(file));
}

// The names as copies, outliving the library text they were found in.
QByteArrayList namesIn(const QByteArray& library) {
    QByteArrayList names;
    // The views point into library, which the caller keeps alive for the whole call even when it
    // passes a temporary.
    for (QByteArrayView name : LibraryPictureNames(library))
        names.append(name.toByteArray());
    return names;
}

// A library padded with pictures until "far" begins past character 32,767.
QByteArray longLibrary() {
    QByteArray file;
    // An entry takes 38 bytes: 9 for the empty line and the name, 5 for the name's line end and
    // the width line, 24 for the four columns. The loop stops at 40,014 bytes after 1,053 entries,
    // so the number never outgrows its four digits.
    for (int i = 0; file.size() <= 40000; ++i)
        file += "\r\npic" + QByteArray::number(i).rightJustified(4, '0') +
                "\r\n4\r\n0001\r\n0002\r\n0004\r\n0008\r\n";
    // The name far begins at byte index 40,016, which is position 40,017. The entry after it shows
    // whether a save keeps what follows.
    file += "\r\nfar\r\n2\r\n8000\r\n4000\r\n\r\nlast\r\n1\r\n0001\r\n";
    return LibraryText(file);
}

// An empty file stays empty, since it has no line to end; otherwise a missing last line end is
// added. CR LF is one end, while any other CR or LF counts alone: in the case with two CRs before
// an LF, the first CR ends the line of a and the pair ends an empty line before b.
TEST(LibraryText, EndsEveryLineWithCrLf) {
    const struct {
        const char* file;
        const char* library;
    } cases[] = {
        {"", ""},
        {"ab\r\n1\r\n0001\r\n", "ab\r\n1\r\n0001\r\n"},
        {"ab\r\n1\r\n0001", "ab\r\n1\r\n0001\r\n"},
        {"ab\n1\n0001\n", "ab\r\n1\r\n0001\r\n"},
        {"ab\r1\r0001", "ab\r\n1\r\n0001\r\n"},
        {"\r\n\r\n", "\r\n\r\n"},
        {"a\r\r\nb", "a\r\n\r\nb\r\n"},
        {"a\n\rb", "a\r\n\r\nb\r\n"},
        {"a\r\n\nb", "a\r\n\r\nb\r\n"},
        {"\nab\r\n", "\r\nab\r\n"},
        {"ab\r", "ab\r\n"},
        {"\r", "\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LibraryText(QByteArray(c.file)), QByteArray(c.library)) << c.file;
}

// A long file is checked many bytes at a time: a lone line end or a missing
// last one is found wherever it lies.
TEST(LibraryText, FindsAHandEditedLineEndAnywhereInALongFile) {
    QByteArray library;
    // The lines hold 1, 4, 7 and so on up to 25 bytes, so the library has 135 bytes with its line
    // ends, and these lie at uneven distances.
    for (int line = 0; line < 9; ++line)
        library += QByteArray(1 + line * 3, char('a' + line)) + "\r\n";
    EXPECT_EQ(LibraryText(library), library);
    // Without its last two bytes the file lacks the last line end; without one byte it ends in a
    // lone CR. Both must come back whole.
    EXPECT_EQ(LibraryText(library.chopped(2)), library);
    EXPECT_EQ(LibraryText(library.chopped(1)), library);
    for (qsizetype at = 0; at <= library.size(); ++at) {
        // The place between a CR and its LF is passed over. An LF put there would complete the
        // pair and leave the old LF alone, and a CR there would leave the first CR alone, so
        // splicing CR LF into the library at that place would give the wrong expectation.
        if (at > 0 && library[at - 1] == '\r')
            continue;
        for (const char* lone : {"\n", "\r"}) {
            QByteArray file = library;
            QByteArray expected = library;
            file.insert(at, lone);
            expected.insert(at, "\r\n");
            EXPECT_EQ(LibraryText(file), expected) << at << (lone[0] == '\n' ? " LF" : " CR");
        }
    }
}

struct NamesCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* what;
    const char* file;
    QByteArrayList names;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside
// NamesCase. A failure then shows the name of the case instead of its raw bytes.
void PrintTo(const NamesCase& c, std::ostream* os) {
    *os << c.what;
}

class LibraryPictureNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(LibraryPictureNamesTest, ListsPictureNamesInFileOrder) {
    EXPECT_EQ(namesIn(text(GetParam().file)), GetParam().names);
}

// A line with one space in it is not empty and separates nothing, so xy is not listed. One-letter
// names are left out, and so is a name on the last line, with or without a line end, unless it is
// also the first line, as with Star alone. File order, duplicates and trailing spaces are kept.
INSTANTIATE_TEST_SUITE_P(
    Libraries, LibraryPictureNamesTest,
    ::testing::Values(
        NamesCase{"FirstLineIsAName", "Heart\r\n2\r\n0001\r\n0002\r\n", {"Heart"}},
        NamesCase{"EmptyFile", "", {}},
        NamesCase{"LastLineNameLeftOut", "ab\r\n1\r\n0001\r\n\r\nlast\r\n", {"ab"}},
        NamesCase{"LastLineNameWithoutLineEnd", "ab\r\n1\r\n0001\r\n\r\nlast", {"ab"}},
        NamesCase{"SingleLineListed", "Star", {"Star"}},
        NamesCase{"LettersLeftOut",
                  "\r\nA\r\n2\r\n0001\r\n0002\r\n\r\nStar\r\n1\r\n0001\r\n\r\nB\r\n1\r\n0001\r\n",
                  {"Star"}},
        NamesCase{"RunsOfEmptyLines",
                  "\r\n\r\n\r\nStar\r\n1\r\n0001\r\n\r\n\r\n\r\nMoon\r\n1\r\n0002\r\n\r\n\r\n",
                  {"Star", "Moon"}},
        NamesCase{"DuplicatesBothListed",
                  "\r\nStar\r\n1\r\n0001\r\n\r\nStar\r\n1\r\n0002\r\n\r\n",
                  {"Star", "Star"}},
        NamesCase{"BlankLineIsNotEmpty", "ab\r\n1\r\n0001\r\n \r\nxy\r\n1\r\n0001\r\n", {"ab"}},
        NamesCase{"TrailingSpaceKept", "\r\npic \r\n1\r\n0001\r\n\r\n", {"pic "}},
        NamesCase{"LineFeedsOnly", "\nStar\n1\n0001\n\nMoon\n1\n0002\n", {"Star", "Moon"}}),
    [](const auto& info) { return std::string(info.param.what); });

struct FindCase {
    const char* what;
    const char* file;
    const char* name;
    // Counts characters from 1, so a name on the first line is at 1, and 0 means that no entry was
    // found.
    qsizetype position;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << c.what;
}

class FindLibraryEntryTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindLibraryEntryTest, FindsOnlyNameLines) {
    const FindCase& c = GetParam();
    EXPECT_EQ(FindLibraryEntry(text(c.file), c.name), c.position);
}

// In PassesColumnLineEndingInName the lines ab, 1 and 00FF take 4, 3 and 6 bytes with their ends
// and the empty line takes 2, so FF is at index 15, position 16; the FF inside 00FF at position 10
// must not match. A match needs the whole line in the same letter case. Unlike the listing, the
// search accepts a name on the last line, and an empty name finds nothing although the file has
// empty lines.
INSTANTIATE_TEST_SUITE_P(
    Libraries, FindLibraryEntryTest,
    ::testing::Values(FindCase{"FirstLine", "Heart\r\n1\r\n0001\r\n", "Heart", 1},
                      FindCase{"EmptyFile", "", "Heart", 0},
                      FindCase{"PassesColumnLineEndingInName",
                               "ab\r\n1\r\n00FF\r\n\r\nFF\r\n1\r\n0001\r\n", "FF", 16},
                      FindCase{"FirstLineEndingInName", "xFF\r\n1\r\n0001\r\n", "FF", 0},
                      FindCase{"LetterCase", "\r\nStar\r\n1\r\n0001\r\n", "star", 0},
                      FindCase{"FirstOfTwo", "\r\nStar\r\n1\r\n0001\r\n\r\nStar\r\n1\r\n0002\r\n",
                               "Star", 3},
                      FindCase{"WidthLineIsNoName", "\r\nab\r\n12\r\n0001\r\n", "12", 0},
                      FindCase{"TrailingSpaceNeeded", "\r\npic \r\n1\r\n0001\r\n", "pic", 0},
                      FindCase{"TrailingSpaceGiven", "\r\npic \r\n1\r\n0001\r\n", "pic ", 3},
                      FindCase{"EmptyName", "\r\n\r\nab\r\n1\r\n0001\r\n", "", 0},
                      FindCase{"LastLineName", "ab\r\n1\r\n0001\r\n\r\nlast", "last", 16}),
    [](const auto& info) { return std::string(info.param.what); });

// Names of every length from 4 to 35, so that their lines begin at every place
// of the many-byte steps in which a long library is searched. All begin and
// end alike; of each length the first two differ from the third only just
// after its first byte and just before its last. Runs of empty lines of
// different lengths come between them.
QByteArray manyNames(QByteArrayList& names) {
    QByteArray library;
    int entry = 0;
    for (int length = 4; length <= 35; ++length) {
        // For length 4 this is pxxq, and the two variants made from it are pxyq and pyxq.
        const QByteArray alike = "p" + QByteArray(length - 2, 'x') + "q";
        QByteArray lastDiffers = alike;
        lastDiffers[length - 2] = 'y';
        QByteArray firstDiffers = alike;
        firstDiffers[1] = 'y';
        // The near misses are stored ahead of alike, so a search for alike meets both of them
        // first and must reject them.
        for (const QByteArray& name : {lastDiffers, firstDiffers, alike}) {
            // One, two or three bare LFs come before the names in turn, and LibraryText makes as
            // many empty lines of them. The last digit of the column line is the entry number
            // modulo 10, so neighbours with similar names hold different data.
            library += QByteArray(1 + entry % 3, '\n') + name + "\r\n1\r\n000" +
                       QByteArray::number(entry % 10) + "\r\n";
            names.append(name);
            ++entry;
        }
    }
    return LibraryText(library);
}

TEST(LibraryPictureNames, ListsNamesAfterEmptyLinesWhereverTheyLie) {
    QByteArrayList names;
    const QByteArray library = manyNames(names);
    // There are 32 lengths with three names each. Without this check, a builder that gave no names
    // would let the comparison below pass on two empty lists.
    ASSERT_EQ(names.size(), 96);
    EXPECT_EQ(namesIn(library), names);
}

TEST(FindLibraryEntry, FindsEachOfNamesAlikeWhereverItLies) {
    QByteArrayList names;
    const QByteArray library = manyNames(names);
    for (qsizetype entry = 0; entry < names.size(); ++entry) {
        const QByteArray& name = names[entry];
        const qsizetype position = FindLibraryEntry(library, name);
        ASSERT_GT(position, 0) << name.constData();
        // Before the first name stands just the empty line that opens the library. Before a later
        // one stand the end of the previous column line and the end of at least one empty line.
        const QByteArray emptyLines = entry == 0 ? "\r\n" : "\r\n\r\n";
        // The byte index of the name is position - 1, so the slice begins at the line ends before
        // it and runs through the name's own CR LF. For the first name, at position 3, it begins
        // at index 0.
        EXPECT_EQ(
            library.mid(position - 1 - emptyLines.size(), emptyLines.size() + name.size() + 2),
            emptyLines + name + "\r\n")
            << name.constData();
        // The digit tells which entry was read: pxyq, pyxq and pxxq hold 0000, 0001 and 0002.
        EXPECT_EQ(LibraryPictureData(library, name), "000" + QByteArray::number(entry % 10) + "\r")
            << name.constData();
    }
    // Neither name is in the library. The first has 42 characters, more than any stored one; the
    // second begins with the whole last stored name, so comparing only the start of a line would
    // find it by mistake.
    EXPECT_EQ(FindLibraryEntry(library, "p" + QByteArray(40, 'x') + "q"), 0);
    EXPECT_EQ(FindLibraryEntry(library, names.constLast() + "q"), 0);
}

TEST(FindLibraryEntry, FindsAnEntryBeyondThe16BitLimit) {
    const QByteArray library = longLibrary();
    const qsizetype position = FindLibraryEntry(library, "far");
    ASSERT_GT(position, 32767);
    // The slice holds the two bytes before the name, its three letters and the two bytes after it.
    // The name's index is position - 1, hence the start at position - 3.
    EXPECT_EQ(library.mid(position - 3, 7), QByteArray("\r\nfar\r\n"));
}

struct DataCase {
    const char* what;
    const char* file;
    const char* name;
    // The column lines, each ended by a CR without the LF; empty when the entry is absent or has
    // no columns.
    const char* data;
};

void PrintTo(const DataCase& c, std::ostream* os) {
    *os << c.what;
}

class LibraryPictureDataTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(LibraryPictureDataTest, GivesTheColumnLines) {
    const DataCase& c = GetParam();
    EXPECT_EQ(LibraryPictureData(text(c.file), c.name), QByteArray(c.data));
}

// The line after the name is skipped whatever it says: width 5 above two columns still gives two.
// Reading stops at the next empty line or at the end of the text, so an ab followed at once by an
// empty line gives nothing, not the data of cd. Lines of the wrong length and lower-case digits
// come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Libraries, LibraryPictureDataTest,
    ::testing::Values(
        DataCase{"Entry", "\r\nab\r\n2\r\n0001\r\n0002\r\n\r\ncd\r\n1\r\n0004\r\n", "ab",
                 "0001\r0002\r"},
        DataCase{"Absent", "\r\nab\r\n1\r\n0001\r\n", "cd", ""},
        DataCase{"EmptyPicture", "\r\nab\r\n-16\r\n\r\ncd\r\n1\r\n0004\r\n", "ab", ""},
        DataCase{"WidthLineIgnored", "\r\nab\r\n5\r\n0001\r\n0002\r\n\r\n", "ab", "0001\r0002\r"},
        DataCase{"NoEmptyLineAtEnd", "\r\nab\r\n2\r\n0001\r\n0002", "ab", "0001\r0002\r"},
        DataCase{"WrongWidthLines", "\r\nab\r\n2\r\n01\r\n000002\r\n\r\n", "ab", "01\r000002\r"},
        DataCase{"NameLineAlone", "\r\nab\r\n\r\ncd\r\n1\r\n0004\r\n", "ab", ""},
        DataCase{"FirstOfTwo", "\r\nab\r\n1\r\n0001\r\n\r\nab\r\n1\r\n0002\r\n", "ab", "0001\r"},
        DataCase{"LowerCaseKept", "\r\nab\r\n2\r\n00ff\r\n0F0f\r\n", "ab", "00ff\r0F0f\r"},
        DataCase{"TwentyColumns",
                 "\r\nwide\r\n20\r\n0001\r\n0002\r\n0003\r\n0004\r\n0005\r\n0006\r\n0007\r\n"
                 "0008\r\n0009\r\n000A\r\n000B\r\n000C\r\n000D\r\n000E\r\n000F\r\n0010\r\n"
                 "0011\r\n0012\r\n0013\r\n0014\r\n",
                 "wide",
                 "0001\r0002\r0003\r0004\r0005\r0006\r0007\r0008\r0009\r000A\r000B\r000C\r"
                 "000D\r000E\r000F\r0010\r0011\r0012\r0013\r0014\r"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(LibraryPictureData, ReadsAnEntryBeyondThe16BitLimit) {
    EXPECT_EQ(LibraryPictureData(longLibrary(), "far"), QByteArray("8000\r4000\r"));
}

struct SaveCase {
    const char* what;
    const char* file;
    const char* name;
    const char* saved;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.what;
}

class LibraryWithEntryTest : public ::testing::TestWithParam<SaveCase> {};

// The entry stored in every case: CR LF, the name, width 1, one column line.
TEST_P(LibraryWithEntryTest, ReplacesTheEntryOrAppendsIt) {
    const SaveCase& c = GetParam();
    const QByteArray name(c.name);
    // The entry brings its own empty line in front but none behind; the empty lines that follow it
    // in the expected texts are added by LibraryWithEntry.
    const QByteArray entry = "\r\n" + name + "\r\n1\r\n0F0F\r\n";
    const QByteArray saved = LibraryWithEntry(text(c.file), name, entry);
    EXPECT_EQ(saved, QByteArray(c.saved));
    // The editor relies on this to list the names without a pass to mend line ends.
    EXPECT_EQ(LibraryText(saved), saved);
}

// The result is the text before the old entry, the new entry, two empty lines, the rest from the
// empty line after the old entry, and one more empty line. In FirstOfTwo three empty lines thus
// separate the entries; in EmptyFile, where no rest exists, three end the file. The old entry
// reaches to the next empty line whatever its width line says. A name that differs in letter case
// or by a trailing space is another name, so its entry is appended.
INSTANTIATE_TEST_SUITE_P(
    Libraries, LibraryWithEntryTest,
    ::testing::Values(
        SaveCase{"EmptyFile", "", "ab", "\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\n"},
        SaveCase{"Append", "\r\ncd\r\n1\r\n0001\r\n\r\n", "ab",
                 "\r\ncd\r\n1\r\n0001\r\n\r\n\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\n"},
        SaveCase{"FirstLineEntry", "ab\r\n2\r\n0001\r\n0002\r\n\r\ncd\r\n1\r\n0004\r\n", "ab",
                 "\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\ncd\r\n1\r\n0004\r\n\r\n"},
        SaveCase{"OnlyTheNamedEntry",
                 "\r\nab\r\n1\r\n00FF\r\n\r\nFF\r\n1\r\n0001\r\n\r\ncd\r\n1\r\n0004\r\n", "FF",
                 "\r\nab\r\n1\r\n00FF\r\n\r\n\r\nFF\r\n1\r\n0F0F\r\n\r\n\r\n\r\ncd\r\n1\r\n"
                 "0004\r\n\r\n"},
        SaveCase{"LetterCaseAppends", "\r\nStar\r\n1\r\n0001\r\n", "star",
                 "\r\nStar\r\n1\r\n0001\r\n\r\nstar\r\n1\r\n0F0F\r\n\r\n\r\n\r\n"},
        SaveCase{"FirstOfTwo", "\r\nab\r\n1\r\n0001\r\n\r\nab\r\n1\r\n0002\r\n", "ab",
                 "\r\n\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\nab\r\n1\r\n0002\r\n\r\n"},
        SaveCase{"NoEmptyLineAtEnd", "\r\ncd\r\n1\r\n0004\r\n\r\nab\r\n2\r\n0001\r\n0002", "ab",
                 "\r\ncd\r\n1\r\n0004\r\n\r\n\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\n"},
        SaveCase{"WrongWidthLines", "\r\nab\r\n7\r\n01\r\n000002\r\n3\r\n\r\ncd\r\n1\r\n0004\r\n",
                 "ab", "\r\n\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\ncd\r\n1\r\n0004\r\n\r\n"},
        SaveCase{"EmptyPictureReplaced", "\r\nab\r\n-16\r\n\r\ncd\r\n1\r\n0004\r\n", "ab",
                 "\r\n\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\ncd\r\n1\r\n0004\r\n\r\n"},
        SaveCase{"NameLineAloneKeepsTheNextEntry", "\r\nab\r\n\r\ncd\r\n1\r\n0004\r\n", "ab",
                 "\r\n\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\ncd\r\n1\r\n0004\r\n\r\n"},
        SaveCase{"TwentyColumnsReplaced",
                 "\r\nab\r\n20\r\n0001\r\n0002\r\n0003\r\n0004\r\n0005\r\n0006\r\n0007\r\n"
                 "0008\r\n0009\r\n000A\r\n000B\r\n000C\r\n000D\r\n000E\r\n000F\r\n0010\r\n"
                 "0011\r\n0012\r\n0013\r\n0014\r\n\r\ncd\r\n1\r\n0004\r\n",
                 "ab", "\r\n\r\nab\r\n1\r\n0F0F\r\n\r\n\r\n\r\ncd\r\n1\r\n0004\r\n\r\n"},
        SaveCase{"TrailingSpaceAppends", "\r\npic\r\n1\r\n0001\r\n", "pic ",
                 "\r\npic\r\n1\r\n0001\r\n\r\npic \r\n1\r\n0F0F\r\n\r\n\r\n\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(LibraryWithEntry, ReplacesAnEntryBeyondThe16BitLimitInPlace) {
    const QByteArray library = longLibrary();
    const QByteArray saved = LibraryWithEntry(library, "far", "\r\nfar\r\n1\r\n0F0F\r\n");
    // A single match means that the old entry was replaced and not left beside an appended one.
    EXPECT_EQ(saved.count("\r\nfar\r\n"), 1);
    EXPECT_EQ(LibraryPictureData(saved, "far"), QByteArray("0F0F\r"));
    EXPECT_EQ(LibraryPictureData(saved, "last"), QByteArray("0001\r"));
    // The 40,016 bytes before the old name must be unchanged, including the empty line in front of
    // it.
    EXPECT_TRUE(saved.startsWith(library.left(FindLibraryEntry(library, "far") - 1)));
}

TEST(LibraryWithEntry, FirstLinePictureIsStillListedAndFoundAfterItsSave) {
    const QByteArray library = text("Heart\r\n1\r\n0001\r\n\r\nStar\r\n1\r\n0002\r\n");
    ASSERT_EQ(FindLibraryEntry(library, "Heart"), 1);
    const QByteArray saved = LibraryWithEntry(library, "Heart", "\r\nHeart\r\n1\r\n0003\r\n");
    EXPECT_TRUE(saved.startsWith("\r\n"));
    EXPECT_EQ(namesIn(saved), (QByteArrayList{"Heart", "Star"}));
    // The new entry starts with CR LF, so the name moves from position 1 to 3. It now counts as a
    // name because of the empty line before it, no longer because it is on the first line.
    EXPECT_EQ(FindLibraryEntry(saved, "Heart"), 3);
    EXPECT_EQ(LibraryPictureData(saved, "Heart"), QByteArray("0003\r"));
}

TEST(LibraryWithEntry, SavingTwiceAddsOnlyEmptyLines) {
    const QByteArray name = "ab";
    const QByteArray entry = "\r\nab\r\n1\r\n0F0F\r\n";
    const QByteArray library = text("\r\nab\r\n1\r\n0001\r\n\r\ncd\r\n1\r\n0004\r\n");
    const QByteArray once = LibraryWithEntry(library, name, entry);
    const QByteArray twice = LibraryWithEntry(once, name, entry);
    // Drops the empty lines, so that only names, widths and columns are compared.
    const auto filled = [](const QByteArray& t) {
        return QString::fromLatin1(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    // The 8 line ends of library become 12 with the first save: one empty line before the entry,
    // two behind it and one at the end of the text. The second save adds empty lines again.
    EXPECT_GT(twice.count("\r\n"), once.count("\r\n"));
    EXPECT_EQ(filled(twice), filled(once));
    EXPECT_EQ(namesIn(twice), (QByteArrayList{"ab", "cd"}));
    EXPECT_EQ(LibraryPictureData(twice, name), QByteArray("0F0F\r"));
}

} // namespace
