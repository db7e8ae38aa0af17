/*
 * Checks the reading and writing of whole files, as text and as bytes, against real files in a
 * temporary directory. Each test runs on a fixture of its own, so its directory starts empty and
 * goes away with it. The tests hand a path and an output variable to the reader and judge both the
 * result code and what the variable holds afterwards.
 */
#include "core/TextFile.h"

#include "support/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TextFiles : public ::testing::Test {
protected:
    QString at(const char* name) const { return tmp.path() + u'/' + QString::fromLatin1(name); }
    QTemporaryDir tmp;
};

TEST_F(TextFiles, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // Written with plain QFile, and the copy is read back the same way, so that the reader and the
    // writer cannot hide each other's mistakes.
    QFile f(at("bytes"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(all);
    f.close();

    QString text;
    ASSERT_EQ(readTextFile(at("bytes"), text), ReadResult::Ok);
    // One character for each byte: decoding several bytes into one character, or dropping a
    // carriage return, would give less than 256.
    EXPECT_EQ(text.size(), 256);
    ASSERT_TRUE(writeTextFileAtomic(at("copy"), text));
    QFile copy(at("copy"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), all);
}

// Text worked on as bytes reads and writes every byte as it is, and reads
// and write failures come out as for text.
TEST_F(TextFiles, BytesAreReadAndWrittenAsTheFileHoldsThem) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    ASSERT_TRUE(writeFileBytesAtomic(at("bytes"), all));
    // Filled beforehand, because the old content must go even when the read fails.
    QByteArray bytes = "stale";
    ASSERT_EQ(readFileBytes(at("bytes"), bytes), ReadResult::Ok);
    EXPECT_EQ(bytes, all);

    bytes = "stale";
    EXPECT_EQ(readFileBytes(at("missing"), bytes), ReadResult::Missing);
    EXPECT_TRUE(bytes.isEmpty());
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("folder")));
    bytes = "stale";
    // A directory exists but cannot be read as a file, which sets Unreadable apart from Missing.
    EXPECT_EQ(readFileBytes(at("folder"), bytes), ReadResult::Unreadable);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(writeFileBytesAtomic(at("no/such/dir/file"), "x"));
    EXPECT_FALSE(QFileInfo::exists(at("no")));
}

TEST_F(TextFiles, CharactersBeyondEightBitsBecomeQuestionMarks) {
    // U+00E9 fits into eight bits and stays as the byte E9; U+20AC and U+4E2D do not, and each
    // gives one question mark.
    EXPECT_EQ(toEightBit(QStringLiteral("caf\u00e9 \u20ac \u4e2d")), QByteArray("caf\xe9 ? ?"));
}

TEST_F(TextFiles, ReadResults) {
    QString text = QStringLiteral("stale");
    EXPECT_EQ(readTextFile(at("missing"), text), ReadResult::Missing);
    EXPECT_TRUE(text.isEmpty());
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("folder")));
    text = QStringLiteral("stale");
    EXPECT_EQ(readTextFile(at("folder"), text), ReadResult::Unreadable);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(TextFiles, FailedWriteLeavesNothingBehind) {
    EXPECT_FALSE(writeTextFileAtomic(at("no/such/dir/file"), QStringLiteral("x")));
    EXPECT_FALSE(QFileInfo::exists(at("no")));
}

} // namespace
