/*
 * Runs copyAppletFiles() on two real temporary directories: the fixture fills a program directory,
 * the call copies into a working directory, and the tests compare the returned report with what is
 * on disk. The report separates copied names, failed names with a reason, and two flags for a
 * missing set of class files and an unusable script name. The tests break one precondition at a
 * time, so a change in how a failure is classified shows up as well as a change in what is copied.
 */
#include "output/AppletFiles.h"
#include "core/Paths.h"
#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// A program directory holding the applet's files, and a working directory.
class AppletFilesTest : public TestProgram {
protected:
    void SetUp() override {
        TestProgram::SetUp();
        ASSERT_TRUE(work.isValid());
        // Length and fill byte both depend on the number: Sign1.class is 101 bytes of 'b',
        // Sign8.class is 108 bytes of 'i'. A copy stored under the wrong name or cut short
        // therefore can't compare equal.
        for (int i = 1; i <= 8; ++i)
            writeFile(QStringLiteral("Sign%1.class").arg(i), QByteArray(100 + i, char('a' + i)));
        writeFile("font.fnt", "A\r\n1\r\n0001\r\n");
        writeFile("script1.scp", "StartRepeat\r\nEndRepeat\r\n\r\n");
        // A file of the program directory that is not part of the applet, there to show that it
        // stays behind.
        writeFile("lumetta.ini", "[General]\r\n");
    }

    // An unreadable file gives "<missing>" rather than an empty array, so a lost copy can't pass
    // for an empty one.
    QByteArray workFile(const QString& name) const {
        QFile f(AddPath(work.path(), name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir work;
};

TEST_F(AppletFilesTest, CopiesClassFilesFontAndScript) {
    const AppletCopyReport r = copyAppletFiles(dir.path(), work.path(), "script1.scp");
    EXPECT_TRUE(r.ok());
    QStringList expected;
    for (int i = 1; i <= 8; ++i)
        expected.append(QStringLiteral("Sign%1.class").arg(i));
    expected << "font.fnt"
             << "script1.scp";
    QStringList copied = r.copied;
    copied.sort();
    expected.sort();
    EXPECT_EQ(copied, expected);
    for (const QString& name : expected)
        EXPECT_EQ(workFile(name), readFile(name)) << name.toStdString();
    EXPECT_FALSE(QFile::exists(AddPath(work.path(), "lumetta.ini")));
}

TEST_F(AppletFilesTest, ReplacesOlderCopies) {
    QFile old(AddPath(work.path(), "font.fnt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // These 32 bytes are longer than the 12-byte font, so overwriting without truncation would
    // leave 20 old bytes at the end.
    old.write("an older, longer picture library");
    old.close();
    EXPECT_TRUE(copyAppletFiles(dir.path(), work.path(), "script1.scp").ok());
    EXPECT_EQ(workFile("font.fnt"), readFile("font.fnt"));
}

TEST_F(AppletFilesTest, ReportsEveryFileThatWasNotCopied) {
    QFile::remove(programFile("font.fnt"));
    // A directory already holding the target name stops the file from being written there, without
    // relying on permissions.
    ASSERT_TRUE(QDir(work.path()).mkdir("Sign3.class"));
    const AppletCopyReport r = copyAppletFiles(dir.path(), work.path(), "script1.scp");
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.failed.size(), 2);
    // The order of the failures is checked too: class files come before the font.
    EXPECT_EQ(r.failed[0].name, "Sign3.class");
    EXPECT_EQ(r.failed[0].reason, CopyFailure::Reason::NotWritten);
    EXPECT_EQ(r.failed[1].name, "font.fnt");
    EXPECT_EQ(r.failed[1].reason, CopyFailure::Reason::Missing);
    EXPECT_EQ(r.copied.size(), 8); // the other seven class files and the script
}

// A Compile interrupted before its renames leaves its partial copies; the next
// one removes them, and only them.
TEST_F(AppletFilesTest, RemovesPartialCopiesOfAnInterruptedCompile) {
    // A partial copy is the name of a copied file, eight lower-case hex digits and ".part".
    const QStringList stale = {"font.fnt.0123abcd.part", "Sign1.class.ffffffff.part",
                               "script1.scp.00000000.part"};
    // Near misses that must survive: a tag that is not hex, text after ".part", a base name that
    // is not copied, and a tag of nine upper-case characters.
    const QStringList others = {"font.fnt.notes.part", "font.fnt.0123abcd.part.txt",
                                "other.0123abcd.part", "font.fnt.0123ABCDE.part"};
    for (const QString& name : stale + others) {
        QFile f(AddPath(work.path(), name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("left over");
    }
    EXPECT_TRUE(copyAppletFiles(dir.path(), work.path(), "script1.scp").ok());
    for (const QString& name : stale)
        EXPECT_FALSE(QFile::exists(AddPath(work.path(), name))) << name.toStdString();
    for (const QString& name : others)
        EXPECT_EQ(workFile(name), "left over") << name.toStdString();
}

TEST_F(AppletFilesTest, NamesAMissingClassFileSet) {
    for (const QString& name : appletClassFiles(dir.path()))
        QFile::remove(programFile(name));
    const AppletCopyReport r = copyAppletFiles(dir.path(), work.path(), "script1.scp");
    EXPECT_TRUE(r.classFilesMissing);
    // The missing set is reported by its flag alone, not as failed files, so ok() has to take the
    // flag into account.
    EXPECT_TRUE(r.failed.isEmpty());
    EXPECT_FALSE(r.ok());
}

TEST_F(AppletFilesTest, NeverReadsAScriptOutsideTheProgramDirectory) {
    QTemporaryDir other;
    QFile secret(AddPath(other.path(), "secret.scp"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    // The absolute path names a file that does exist, so its refusal can't be put down to a failed
    // open. The others are a climb out of the directory, a bare parent and a null string.
    for (const QString& name : {AddPath(other.path(), "secret.scp"), QString("../secret.scp"),
                                QString(".."), QString()}) {
        const AppletCopyReport r = copyAppletFiles(dir.path(), work.path(), name);
        EXPECT_TRUE(r.noScriptFile) << name.toStdString();
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(QFile::exists(AddPath(work.path(), "secret.scp")));
    }
}

TEST_F(AppletFilesTest, MissingWorkingDirectoryFailsEveryCopy) {
    const AppletCopyReport r =
        copyAppletFiles(dir.path(), AddPath(work.path(), "gone"), "script1.scp");
    // Ten is eight class files, the font and the script: the copy goes through the whole list
    // instead of stopping at the first failure.
    EXPECT_EQ(r.failed.size(), 10);
    EXPECT_TRUE(r.copied.isEmpty());
}

} // namespace
