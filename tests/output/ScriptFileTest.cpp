/*
 * Checks how a script becomes a file and which script files the program may name, use and delete.
 * scriptFileText frames the lines in a repeat block and scriptLinesFromText takes them out again,
 * so the two must agree on framing and stop rules. writeNewScriptFile puts such text under the
 * smallest free number, and two name rules, one for the program's own scripts and a wider one for
 * projects, decide what is accepted. Deletion depends on the globals ScriptFile and ProjectScript.
 */
#include "output/ScriptFile.h"
#include "core/Paths.h"
#include "core/Program.h"
#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const char* const showRed = "Show color=255,000,000 text=Hello";
const char* const pause = "Pause delay=500";

// Lines are indented by eight spaces, and an empty line follows EndRepeat. An empty line within
// the script ends it, as the reader would stop there too.
TEST(ScriptFileText, WrapsTheLinesUpToTheFirstEmptyOneInOneRepeatBlock) {
    struct Case {
        const char* what;
        QStringList lines;
        QString expected;
    };
    const Case cases[] = {
        {"empty script", {}, "StartRepeat\r\nEndRepeat\r\n\r\n"},
        {"two lines",
         {showRed, pause},
         "StartRepeat\r\n        Show color=255,000,000 text=Hello\r\n        Pause "
         "delay=500\r\nEndRepeat\r\n\r\n"},
        {"stops at the first empty line",
         {pause, "", showRed},
         "StartRepeat\r\n        Pause delay=500\r\nEndRepeat\r\n\r\n"},
        {"an empty first line gives an empty block",
         {"", pause},
         "StartRepeat\r\nEndRepeat\r\n\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scriptFileText(c.lines), c.expected) << c.what;
}

// The reader skips the first line, strips spaces but not tabs, and takes a line if CR LF ends it.
// EndRepeat is the closing mark when a single empty line follows it and ends the text; with one
// line end, or with more text behind, it is taken as a script line.
TEST(ScriptLinesFromText, FollowsTheStopRules) {
    struct Case {
        const char* what;
        QString text;
        QStringList expected;
    };
    const Case cases[] = {
        {"own framing",
         "StartRepeat\r\n        Clear\r\n        Pause delay=5\r\nEndRepeat\r\n\r\n",
         {"Clear", "Pause delay=5"}},
        {"first line skipped whatever it says",
         "Clear\r\nPause delay=5\r\nEndRepeat\r\n\r\n",
         {"Pause delay=5"}},
        {"leading and trailing spaces removed, tabs kept",
         "x\r\n   Clear   \r\n\tClear\r\n",
         {"Clear", "\tClear"}},
        {"stops at an empty line", "x\r\nClear\r\n\r\nPause delay=5\r\n", {"Clear"}},
        {"stops at a line of spaces", "x\r\nClear\r\n    \r\nPause delay=5\r\n", {"Clear"}},
        {"a last line without a line end is not taken", "x\r\nClear\r\nPause delay=5", {"Clear"}},
        {"EndRepeat with one line end is a line",
         "x\r\nClear\r\nEndRepeat\r\n",
         {"Clear", "EndRepeat"}},
        {"EndRepeat block followed by more text",
         "x\r\nClear\r\nEndRepeat\r\n\r\nmore\r\n",
         {"Clear", "EndRepeat"}},
        {"no line end at all", "StartRepeat", {}},
        {"LF alone is no line end", "StartRepeat\nClear\nEndRepeat\n\n", {}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scriptLinesFromText(c.text), c.expected) << c.what;
}

TEST(ScriptLinesFromText, GivesBackWhatScriptFileTextWrote) {
    const QStringList scripts[] = {
        {},
        {showRed},
        {showRed, pause, "Clear",
         "ScrollLeft delay=50 frontGap=5 endGap=5 color=000,255,000 "
         "text=EndRepeat"},
    };
    // The last script has a line that ends in the word EndRepeat, which must not be mistaken for
    // the closing line.
    for (const QStringList& lines : scripts)
        EXPECT_EQ(scriptLinesFromText(scriptFileText(lines)), lines);
}

// The program's own names have script in small letters, at least one digit, then .scp, with
// nothing before or after. A looser rule would matter for deletion, which has to spare files with
// other names.
TEST(ScriptFileName, IsScriptDigitsScp) {
    const std::pair<const char*, bool> cases[] = {
        {"script1.scp", true},     {"script12345.scp", true},
        {"script.scp", false},     {"script1.scp.bak", false},
        {"Script1.scp", false},    {"script1a.scp", false},
        {"../script1.scp", false}, {"script-1.scp", false},
        {"lumetta.ini", false},    {"", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(isScriptFileName(QString::fromLatin1(name)), expected) << name;
}

TEST(ScriptFileName, ProjectsMayNameOnlyScriptsOfTheProgramsDirectory) {
    // Spaces and letter case are free here, unlike in the rule above, but the name must end in
    // .scp and hold no path separator or control character. The names with a NUL inside are given
    // their lengths, 16 and 6; otherwise fromLatin1 would stop at the NUL, and the first would
    // turn into script1.scp, which is accepted.
    const std::pair<QString, bool> cases[] = {
        {"script1.scp", true},
        {"SCRIPT2.SCP", true},
        {"my sign.Scp", true},
        {"lumetta.ini", false},
        {"font.fnt", false},
        {"script1.scp.bak", false},
        {QString::fromLatin1("script1.scp\0more", 16), false},
        {QString::fromLatin1("x\0.scp", 6), false},
        {"tab\t.scp", false},
        {"line\r\n.scp", false},
        {QString(QChar(0x85)) + ".scp", false},
        {"../x.scp", false},
        {"/abs/x.scp", false},
        {"a/b.scp", false},
        {"a\\b.scp", false},
        {"", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(isProjectScriptName(name), expected) << name.toStdString();
}

// The names the program gives its own script files are always accepted.
TEST(ScriptFileName, OwnScriptNamesAreProjectScriptNames) {
    QTemporaryDir empty;
    EXPECT_TRUE(isProjectScriptName(nextScriptFileName(empty.path())));
    // The numbers run up to the largest qint64, with nineteen digits, and 9 and 10 lie on either
    // side of a change in length.
    for (qint64 n : {1LL, 9LL, 10LL, 12345LL, 9223372036854775807LL}) {
        const QString name = QStringLiteral("script%1.scp").arg(n);
        ASSERT_TRUE(isScriptFileName(name));
        EXPECT_TRUE(isProjectScriptName(name)) << name.toStdString();
    }
}

class ScriptFileInProgram : public TestProgram {};

TEST_F(ScriptFileInProgram, NewFileTakesTheSmallestFreeNumber) {
    EXPECT_EQ(nextScriptFileName(dir.path()), "script1.scp");
    writeFile("script1.scp", "x");
    writeFile("script3.scp", "x");
    // A directory uses up a name just as a file does. With 1 and 3 as files and 2 as a directory
    // the next number is 4; once the directory is gone, the gap at 2 is filled first.
    ASSERT_TRUE(QDir(dir.path()).mkdir("script2.scp"));
    EXPECT_EQ(nextScriptFileName(dir.path()), "script4.scp");
    QDir(dir.path()).rmdir("script2.scp");
    EXPECT_EQ(nextScriptFileName(dir.path()), "script2.scp");
}

TEST_F(ScriptFileInProgram, WritesEightBitText) {
    // The text is written with one byte a character: the accented e becomes E9, while the euro
    // sign has no place in Latin-1 and becomes a question mark.
    const QString name =
        writeNewScriptFile(dir.path(), {QString::fromUtf8("Show text=caf\u00e9 \u20ac")});
    ASSERT_EQ(name, "script1.scp");
    EXPECT_EQ(readFile(name),
              QByteArray("StartRepeat\r\n        Show text=caf\xe9 ?\r\nEndRepeat\r\n\r\n"));
}

TEST_F(ScriptFileInProgram, WriteIntoMissingDirectoryFails) {
    // An empty name is the sign of failure, so a caller has to test for it before using the
    // result.
    EXPECT_TRUE(writeNewScriptFile(AddPath(dir.path(), "gone"), {"Clear"}).isEmpty());
}

TEST_F(ScriptFileInProgram, TemporaryFileIsDeletedOnlyWhenItIsOursAndNotTheProjects) {
    struct Case {
        const char* what;
        QString scriptFile;
        QString projectScript;
        bool deleted;
    };
    // The script goes when ScriptFile is one of the program's own names and differs from
    // ProjectScript. With script2.scp in use and script1.scp as the project's, script2.scp is
    // deleted; with script2.scp in both, it stays.
    const Case cases[] = {
        {"temporary script", "script2.scp", "", true},
        {"temporary while a project is open", "script2.scp", "script1.scp", true},
        {"the open project's script", "script2.scp", "script2.scp", false},
        {"no script file", "", "", false},
        {"not one of our names", "notes.txt", "", false},
        {"a name with a path", "sub/script2.scp", "", false},
    };
    QDir(dir.path()).mkdir("sub");
    for (const Case& c : cases) {
        // Written anew for each case, because an earlier one may have deleted script2.scp.
        writeFile("script2.scp", "x");
        writeFile("notes.txt", "x");
        writeFile("sub/script2.scp", "x");
        globals().ScriptFile = c.scriptFile;
        globals().ProjectScript = c.projectScript;
        EXPECT_EQ(deleteTemporaryScriptFile(), c.deleted) << c.what;
        EXPECT_EQ(FileExists(programFile("script2.scp")), !c.deleted) << c.what;
        EXPECT_TRUE(FileExists(programFile("notes.txt"))) << c.what;
        EXPECT_TRUE(FileExists(programFile("sub/script2.scp"))) << c.what;
    }
}

} // namespace
