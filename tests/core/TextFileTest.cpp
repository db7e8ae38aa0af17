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
    QFile f(at("bytes"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(all);
    f.close();

    QString text;
    ASSERT_EQ(readTextFile(at("bytes"), text), ReadResult::Ok);
    EXPECT_EQ(text.size(), 256);
    ASSERT_TRUE(writeTextFileAtomic(at("copy"), text));
    QFile copy(at("copy"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), all);
}

TEST_F(TextFiles, CharactersBeyondEightBitsBecomeQuestionMarks) {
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
