/*
 * Checks the path helpers, first those that work on the text alone and then those that look at the
 * disk. AddPath, GetFileName, StripExtension and IsPlainFileName run over tables of strings and
 * need no files. FileExists, DirExists and GetDirectory run in the PathsOnDisk fixture, which
 * builds a small temporary tree for each test. Their tables hold paths relative to that tree, and
 * at() turns them into full ones.
 */
#include "core/Paths.h"

#include "support/QtPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Pair = std::pair<const char*, const char*>;

TEST(AddPath, JoinsWithExactlyOneSeparator) {
    // An empty directory adds no separator, so the file name stays relative, while an empty file
    // name still leaves the directory with one at its end.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a", "b", "a/b"},  {"a/", "b", "a/b"},
        {"a", "/b", "a/b"}, {"a", "", "a/"},
        {"a/", "", "a/"},   {"", "b", "b"},
        {"", "", ""},       {"/", "b", "/b"},
        {"/", "", "/"},     {"/x/y", "z.ini", "/x/y/z.ini"},
    };
    for (const auto& [dir, file, expected] : cases) {
        SCOPED_TRACE(std::string(dir) + " + " + file);
        EXPECT_EQ(AddPath(QString::fromLatin1(dir), QString::fromLatin1(file)),
                  QString::fromLatin1(expected));
    }
}

TEST(GetFileName, TakesTheTextAfterTheLastSeparator) {
    const Pair cases[] = {
        {"a/b/c.txt", "c.txt"}, {"c.txt", "c.txt"}, {"a/b/", ""}, {"", ""}, {"/x", "x"}, {"/", ""}};
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(GetFileName(QString::fromLatin1(path)), QString::fromLatin1(expected));
    }
}

TEST(StripExtension, CutsAtTheFirstDot) {
    // Cutting at the first dot means "a.b.c" loses both endings and ".hidden" becomes empty.
    const Pair cases[] = {
        {"script1.scp", "script1"}, {"a.b.c", "a"}, {"noext", "noext"}, {".hidden", ""}, {"", ""},
        {"trailing.", "trailing"}};
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(StripExtension(QString::fromLatin1(name)), QString::fromLatin1(expected));
    }
}

TEST(IsPlainFileName, AcceptsOnlyNamesInsideTheirDirectory) {
    // The backslash is refused as well as the slash. Two dots are refused only when they are the
    // whole name, so "..x" passes.
    const std::pair<const char*, bool> cases[] = {
        {"script1.scp", true}, {"..x", true},  {"", false},     {".", false},
        {"..", false},         {"a/b", false}, {"a\\b", false}, {"/abs", false},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(IsPlainFileName(QString::fromLatin1(name)), expected);
    }
}

// A directory with a few files and one subdirectory.
class PathsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-built tree.
        ASSERT_TRUE(tmp.isValid());
        // The names are chosen for the pattern rows: "Note.TXT" for letter case, "README" for a
        // name without a dot, and "a[1].txt" for brackets that must match literally.
        for (const char* name : {"Note.TXT", "README", "a[1].txt", ".hidden", "font.fnt"}) {
            QFile f(at(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("sub")));
        ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("empty")));
        // QDir::mkdir does not create parents, so "sub" has to exist by now.
        ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("sub/inner")));
    }
    QString at(const char* relative) const {
        // An empty name gives the root itself without a trailing slash, which lets the tables
        // write the root as "".
        return relative[0] ? tmp.path() + u'/' + QString::fromLatin1(relative) : tmp.path();
    }

    QTemporaryDir tmp;
};

TEST_F(PathsOnDisk, FileExistsFindsFilesAndPatterns) {
    const std::pair<const char*, bool> cases[] = {
        {"font.fnt", true},   {"README", true},  {".hidden", true},   {"missing", false},
        {"sub", false},       {"sub/", false},   {"", false},         {"*.txt", true},
        {"*.TXT", true},      {"*.led", false},  {"?ote.txt", true},  {"n*", true},
        {"*.*", true},        {"READ*.*", true}, {"a[1].t*", true},   {"empty/*", false},
        {"empty/*.*", false}, {"sub/*", false},  {"s*/inner", false}, {"font.fnt/", false},
    };
    for (const auto& [relative, expected] : cases) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(FileExists(at(relative)), expected);
    }
    EXPECT_FALSE(FileExists(QString()));
}

TEST_F(PathsOnDisk, DirExistsAlsoAnswersForFiles) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},         {"sub", true},      {"sub/", true},         {"sub/inner", true},
        {"font.fnt", true}, {"missing", false}, {"sub/missing", false},
    };
    for (const auto& [relative, expected] : cases) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(DirExists(at(relative)), expected);
    }
    EXPECT_FALSE(DirExists(QString()));
    EXPECT_TRUE(DirExists(QStringLiteral("/")));
}

TEST_F(PathsOnDisk, GetDirectoryGivesADirectory) {
    // Trailing slashes are dropped whether or not the directory exists. The disk matters for the
    // first row, where an existing file is replaced by the directory that holds it.
    const Pair cases[] = {
        {"font.fnt", ""}, // an existing file gives its directory
        {"sub", "sub"},
        {"sub/", "sub"},
        {"sub//", "sub"},
        {"missing/", "missing"},
        {"sub/inner/", "sub/inner"},
    };
    for (const auto& [relative, expected] : cases) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(GetDirectory(at(relative)), at(expected));
    }
    EXPECT_EQ(GetDirectory(QStringLiteral("/")), "/");
    EXPECT_EQ(GetDirectory(QStringLiteral("//")), "/");
    EXPECT_EQ(GetDirectory(QString()), "");
}

TEST_F(PathsOnDisk, GetDirectoryOfABareFileNameIsItsDirectory) {
    // The current directory belongs to the whole process, so it is put back before the result is
    // checked and before the temporary tree is removed.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    const QString directory = GetDirectory(QStringLiteral("font.fnt"));
    QDir::setCurrent(previous);
    // Canonical paths are compared because the result may be spelled differently from tmp.path(),
    // for instance through a symbolic link.
    EXPECT_EQ(QFileInfo(directory).canonicalFilePath(), QFileInfo(tmp.path()).canonicalFilePath());
}

} // namespace
