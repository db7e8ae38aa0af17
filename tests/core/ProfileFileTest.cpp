/*
 * Checks the rules for reading and writing one value in the text of a settings file, without
 * touching the disk. profile::valueInText looks up a section and key and returns the value.
 * profile::textWithValue returns a new text with that value set and leaves the storing to its
 * caller. Two tables hold the rules, each row named by the rule it shows, and a last test feeds
 * written text back to the reader.
 */
#include "core/ProfileFile.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    // Names the row in the failure message; it is never passed to the code under test.
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    // An empty string stands for a missing section, a missing key and an empty value alike, since
    // valueInText does not tell them apart.
    const char* expected;
};

// The search takes the first section whose name matches and the first matching key inside it, then
// stops. So with "k" above "k=v" the bare "k" wins and the value is empty, and "b" in a second [S]
// is not reached. Blanks are trimmed before quotes are looked at, and one matching pair of quotes
// comes off, leaving "a" still quoted when it was quoted twice.
const ReadCase readCases[] = {
    {"section and key ignore letter case", "[Sec]\r\nName1=v\r\n", "sec", "NaMe1", "v"},
    {"lines, names and values are trimmed", "  [ Sec ]  \r\n  key  =  value  \r\n", "Sec", "key",
     "value"},
    {"tabs count as blanks", "[S]\r\n\tk\t=\tv\t\r\n", "S", "k", "v"},
    {"arguments are trimmed", "[S]\r\nk=v\r\n", " S ", " k ", "v"},
    {"one pair of double quotes is removed", "[S]\r\nk=\"quoted\"\r\n", "S", "k", "quoted"},
    {"only one pair of quotes is removed", "[S]\r\nk=\"\"a\"\"\r\n", "S", "k", "\"a\""},
    {"single quotes pair up too", "[S]\r\nk='single'\r\n", "S", "k", "single"},
    {"a lone quote stays", "[S]\r\nk=\"\r\n", "S", "k", "\""},
    {"an unclosed quote stays", "[S]\r\nk=\"abc\r\n", "S", "k", "\"abc"},
    {"mixed quotes stay", "[S]\r\nk=\"abc'\r\n", "S", "k", "\"abc'"},
    {"the value may hold \"=\"", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
    {"the first of duplicate keys wins", "[S]\r\nk=first\r\nk=second\r\n", "S", "k", "first"},
    {"a later duplicate section is never searched", "[S]\r\na=1\r\n[S]\r\nb=2\r\n", "S", "b", ""},
    {"the first duplicate section is searched", "[S]\r\na=1\r\n[S]\r\nb=2\r\n", "S", "a", "1"},
    {"a line without \"=\" is an entry without a value", "[S]\r\nk\r\nk=v\r\n", "S", "k", ""},
    {"\"key=\" is an empty value", "[S]\r\nk=\r\n", "S", "k", ""},
    {"a key before any section is unreachable", "k=v\r\n[S]\r\n", "S", "k", ""},
    {"a key before any section is not in section \"\"", "k=v\r\n[S]\r\n", "", "k", ""},
    {"the key of another section is not found", "[A]\r\nk=a\r\n[B]\r\nj=b\r\n", "B", "k", ""},
    {"each section has its own keys", "[A]\r\nk=a\r\n[B]\r\nk=b\r\n", "B", "k", "b"},
    {"a missing section reads empty", "[A]\r\nk=a\r\n", "B", "k", ""},
    {"an empty key reads empty", "[S]\r\n=v\r\n", "S", "", ""},
    {"a header without \"]\" opens no section", "[S\r\nk=v\r\n", "S", "k", ""},
    {"text after \"]\" is ignored", "[S] junk\r\nk=v\r\n", "S", "k", "v"},
    {"LF line ends", "[S]\nk=v\n", "S", "k", "v"},
    {"CR line ends", "[S]\rk=v\r", "S", "k", "v"},
    {"no final line end", "[S]\r\nk=v", "S", "k", "v"},
    {"blank lines are skipped", "[S]\r\n\r\n   \r\nk=v\r\n", "S", "k", "v"},
    {"an empty text", "", "S", "k", ""},
};

TEST(ProfileFile, ReadsAsTheProfileRulesSay) {
    for (const ReadCase& c : readCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(profile::valueInText(QString::fromLatin1(c.text), QString::fromLatin1(c.section),
                                       QString::fromLatin1(c.key)),
                  QString::fromLatin1(c.expected));
    }
}

struct WriteCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* value;
    // The whole resulting text, so that a change to any other line shows up too.
    const char* expected;
};

// The writer picks the same section and key as the reader, or the new value could not be read
// back. A missing key goes after the section's last line that is not blank: in the row with ";c"
// it lands below that comment and above the blank line. Untouched lines keep their inner spacing,
// but every line end becomes CR LF, also one that was missing at the end of the text. Line breaks
// inside a value are removed, so "a" and "other=1" join into "aother=1" instead of adding an
// entry.
const WriteCase writeCases[] = {
    {"a new file gets section and key", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"an existing value is replaced in place, the key keeps its spelling",
     "[S]\r\nKey=old\r\nx=1\r\n", "s", "KEY", "new", "[S]\r\nKey=new\r\nx=1\r\n"},
    {"a new key goes after the section's last key", "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n", "A", "n",
     "3", "[A]\r\na=1\r\nn=3\r\n\r\n[B]\r\nb=2\r\n"},
    {"a new section goes at the end with no blank line", "[A]\r\na=1\r\n", "B", "b", "2",
     "[A]\r\na=1\r\n[B]\r\nb=2\r\n"},
    {"an empty value is written as \"key=\"", "[S]\r\nk=v\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
    {"every other line is kept as it stands",
     "; top\r\nstray\r\n[S]\r\n  spaced = 1  \r\n;c\r\n\r\n[T]\r\nt = 2\r\n", "S", "new", "2",
     "; top\r\nstray\r\n[S]\r\n  spaced = 1  \r\n;c\r\nnew=2\r\n\r\n[T]\r\nt = 2\r\n"},
    {"LF line ends become CR LF", "[S]\nk=v\nz=1\n", "S", "k", "w", "[S]\r\nk=w\r\nz=1\r\n"},
    {"CR line ends become CR LF", "[S]\rk=v\r", "S", "k", "w", "[S]\r\nk=w\r\n"},
    {"the first of duplicate keys is written", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "3",
     "[S]\r\nk=3\r\nk=2\r\n"},
    {"the first of duplicate sections is written", "[S]\r\na=1\r\n[T]\r\n[S]\r\nb=2\r\n", "S", "b",
     "3", "[S]\r\na=1\r\nb=3\r\n[T]\r\n[S]\r\nb=2\r\n"},
    {"an entry without a value gets one", "[S]\r\nk\r\n", "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"an empty section gets the key under its header", "[S]\r\n[T]\r\n", "S", "k", "1",
     "[S]\r\nk=1\r\n[T]\r\n"},
    {"keys before any section are left alone", "k=1\r\n[S]\r\n", "S", "k", "2",
     "k=1\r\n[S]\r\nk=2\r\n"},
    {"a file without a final line end", "[S]\r\nk=v", "S", "x", "1", "[S]\r\nk=v\r\nx=1\r\n"},
    {"leading blanks of the value are dropped", "", "S", "k", "  v", "[S]\r\nk=v\r\n"},
    {"a line break in the value cannot start a new line", "[S]\r\n", "S", "k", "a\r\nother=1",
     "[S]\r\nk=aother=1\r\n"},
    {"names are written trimmed", "", " S ", " k ", "v", "[S]\r\nk=v\r\n"},
};

TEST(ProfileFile, WritesAsTheProfileRulesSay) {
    for (const WriteCase& c : writeCases) {
        SCOPED_TRACE(c.name);
        const QString written =
            profile::textWithValue(QString::fromLatin1(c.text), QString::fromLatin1(c.section),
                                   QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        // Compared as std::string because GoogleTest prints its CR and LF as escapes, which makes
        // a wrong line end visible.
        EXPECT_EQ(written.toStdString(), std::string(c.expected));
    }
}

TEST(ProfileFile, WrittenValuesReadBack) {
    // The 400 characters show that a long value is not cut short.
    const QString values[] = {QStringLiteral(""), QStringLiteral("plain"),
                              QStringLiteral("/path with spaces/x"), QString(400, u'x')};
    for (const QString& value : values) {
        // Section B does not exist yet, so the value goes into a new section after [A], under a
        // key that [A] also has.
        const QString text = profile::textWithValue(
            QStringLiteral("[A]\r\nk=1\r\n"), QStringLiteral("B"), QStringLiteral("k"), value);
        // The lookup uses the other letter case for both names, so it also shows that a freshly
        // written section is matched without regard to case.
        EXPECT_EQ(profile::valueInText(text, QStringLiteral("b"), QStringLiteral("K")), value);
        // The key of the same name in [A] must keep its value.
        EXPECT_EQ(profile::valueInText(text, QStringLiteral("A"), QStringLiteral("k")),
                  QStringLiteral("1"));
    }
}

} // namespace
