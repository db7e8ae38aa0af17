/*
 * Checks the settings functions against a real file in the test's program directory. GetIniValue
 * and SetIniValue work on the file named by globals().IniFile with one byte per character, while
 * GetIniPath and SetIniPath use the file system's encoding. The tests put raw bytes in place, call
 * these functions or profile::writeValue beneath them, and compare the bytes left on disk. The
 * later tests make the write fail and check that the old file, or its absence, is unchanged.
 */
#include "core/Settings.h"
#include "core/ProfileFile.h"
#include "core/Program.h"

#include "support/PathNames.h"
#include "support/QtPrint.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

class Settings : public TestProgram {
protected:
    // Returns bytes rather than decoded text, so that line ends and characters outside ASCII are
    // compared exactly.
    QByteArray ini() const { return readFile(QStringLiteral("lumetta.ini")); }
    void setIni(const QByteArray& bytes) const { writeFile(QStringLiteral("lumetta.ini"), bytes); }
};

TEST_F(Settings, MissingFileReadsEmptyAndIsCreatedOnWrite) {
    EXPECT_EQ(GetIniValue("File Locations", "Default Browser"), "");
    // Reading must not create the file; only the write below does.
    EXPECT_FALSE(QFile::exists(globals().IniFile));

    SetIniValue("File Locations", "Default Browser", "/usr/bin/browser");
    EXPECT_EQ(ini(), QByteArray("[File Locations]\r\nDefault Browser=/usr/bin/browser\r\n"));
    EXPECT_EQ(GetIniValue("file locations", "default browser"), "/usr/bin/browser");
}

TEST_F(Settings, WritesKeepTheRestOfTheFile) {
    // The text uses LF on purpose: one write turns every line end into CR LF, yet "Splash = Off"
    // keeps its spaces. "Tool Tips" goes above the blank line that ends its section, and the
    // unknown section is added at the end.
    setIni("; written by hand\n[Preferences]\nSplash = Off\n\n[General]\nDisable DDE=yes\n");
    SetIniValue("Preferences", "Tool Tips", "On");
    SetIniValue("Directories", "Last Open", "");
    EXPECT_EQ(ini(), QByteArray("; written by hand\r\n[Preferences]\r\nSplash = Off\r\nTool "
                                "Tips=On\r\n\r\n[General]\r\nDisable DDE=yes\r\n[Directories]\r\n"
                                "Last Open=\r\n"));
    EXPECT_EQ(GetIniValue("Preferences", "Splash"), "Off");
    EXPECT_EQ(GetIniValue("General", "Disable DDE"), "yes");
}

TEST_F(Settings, EmptyValueStaysAsKey) {
    SetIniValue("Preferences", "Display", "On");
    // Writing an empty value does not remove the key, though GetIniValue gives "" for a missing
    // key as well.
    SetIniValue("Preferences", "Display", "");
    EXPECT_EQ(ini(), QByteArray("[Preferences]\r\nDisplay=\r\n"));
    EXPECT_EQ(GetIniValue("Preferences", "Display"), "");
}

TEST_F(Settings, LongValuesAreReadWhole) {
    // The path has 13 + 300 + 5 = 318 characters, so a reader with a 255-character buffer would
    // cut it.
    const QString longPath = QStringLiteral("/home/author/") + QString(300, u'd') + "/site";
    setIni("[File Locations]\r\nWorking Directory=" + longPath.toLatin1() + "\r\n");
    EXPECT_EQ(GetIniValue("File Locations", "Working Directory"), longPath);

    SetIniValue("File Locations", "Default Browser", longPath);
    EXPECT_EQ(GetIniValue("File Locations", "Default Browser"), longPath);
    EXPECT_EQ(GetIniValue("File Locations", "Working Directory"), longPath);
}

TEST_F(Settings, EightBitBytesSurvive) {
    setIni("[S]\r\nname=caf\xe9\r\nother=\x80\xff\r\n");
    EXPECT_EQ(GetIniValue("S", "name"), QString::fromLatin1("caf\xe9"));
    // The euro sign has no Latin-1 byte and is stored as "?", while the bytes already in the file
    // stay as they were.
    SetIniValue("S", "euro", QStringLiteral("\u20ac5"));
    EXPECT_EQ(ini(), QByteArray("[S]\r\nname=caf\xe9\r\nother=\x80\xff\r\neuro=?5\r\n"));
}

TEST_F(Settings, PathsAreKeptAsTheFileSystemsBytes) {
    // The Latin-1 byte 0xE9 shares the file with paths in another encoding, so rewriting a path
    // must not re-encode the other lines.
    setIni("[S]\r\nname=caf\xe9\r\n");
    for (const PathName& p : pathNames) {
        SCOPED_TRACE(p.kind);
        const QString path = QStringLiteral("/home/user/") + p.name + QStringLiteral("/browser");
        // Each pass replaces the value of the same key, so the file holds one path at a time and
        // can be compared as a whole.
        SetIniPath("File Locations", "Default Browser", path);
        EXPECT_EQ(ini(), "[S]\r\nname=caf\xe9\r\n[File Locations]\r\nDefault Browser=" +
                             QFile::encodeName(path) + "\r\n");
        EXPECT_EQ(GetIniPath("File Locations", "Default Browser"), path);
    }
    // Every other key keeps to one byte per character.
    EXPECT_EQ(GetIniValue("S", "name"), QStringLiteral("caf\u00e9"));
}

TEST_F(Settings, BytesOutsideTheFileSystemsEncodingReadAsLatin1) {
    // Bytes that form a valid UTF-8 character are read as that character, and any other byte as
    // the Latin-1 character of the same number. So F0 9F 98 80 FF becomes U+1F600 followed by
    // U+00FF, and the overlong C0 AF becomes two letters, not a slash.
    const std::pair<QByteArray, QString> cases[] = {
        {"/home/caf\xe9", QStringLiteral("/home/caf\u00e9")},
        {"/\xe7\xbd\x91\xe7\xab\x99/caf\xe9", QStringLiteral("/\u7f51\u7ad9/caf\u00e9")},
        {"/x\xf0\x9f\x98\x80\xff", QStringLiteral("/x\U0001F600\u00ff")},
        // A character cut short, and an overlong form of "/".
        {"/\xe7\xbd", QStringLiteral("/\u00e7\u00bd")},
        {"\xc0\xaf", QStringLiteral("\u00c0\u00af")},
        // Bytes that spell a character in the file system's encoding are that
        // character, whatever an older file meant by them.
        {"/caf\xc3\xa9", QStringLiteral("/caf\u00e9")},
    };
    for (const auto& [bytes, path] : cases) {
        // The trace shows hexadecimal because some of these bytes are not valid text.
        SCOPED_TRACE(bytes.toHex().toStdString());
        setIni("[Directories]\r\nLast Open=" + bytes + "\r\n");
        EXPECT_EQ(GetIniPath("Directories", "Last Open"), path);
    }
}

TEST_F(Settings, MissingDirectoryWritesNothing) {
    const QString inMissingDir = programFile(QStringLiteral("gone/lumetta.ini"));
    // writeValue reports the failure and does not create the missing directory. SetIniValue below
    // has no result to report it with.
    EXPECT_FALSE(profile::writeValue(inMissingDir, "S", "k", "v"));
    EXPECT_FALSE(QFileInfo::exists(programFile(QStringLiteral("gone"))));

    globals().IniFile = inMissingDir;
    SetIniValue("S", "k", "v"); // says nothing
    EXPECT_EQ(GetIniValue("S", "k"), "");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
}

TEST_F(Settings, UnreadableFileIsNeverRewritten) {
    // A directory in the settings file's place cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("lumetta.ini")));
    // If a failed read counted as an empty text, the write would replace all settings with the one
    // new key.
    EXPECT_FALSE(profile::writeValue(globals().IniFile, "S", "k", "v"));
    SetIniValue("S", "k", "v");
    EXPECT_EQ(GetIniValue("S", "k"), "");
    EXPECT_TRUE(QFileInfo(globals().IniFile).isDir());
}

TEST_F(Settings, WriteReplacesTheFileAtomically) {
    setIni("[S]\r\nk=old\r\n");
    // Opened before the write, so this handle stays with the old file even after its name passes
    // to the new one.
    QFile before(globals().IniFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));

    ASSERT_TRUE(profile::writeValue(globals().IniFile, "S", "k", "new"));
    // The new text went into a new file that took the old one's name: a reader
    // of the old file still sees it whole, and no temporary file is left.
    EXPECT_EQ(before.readAll(), QByteArray("[S]\r\nk=old\r\n"));
    EXPECT_EQ(ini(), QByteArray("[S]\r\nk=new\r\n"));
    // Hidden files are listed too, since a temporary file left behind might have a name that
    // starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("lumetta.ini")});
}

TEST_F(Settings, EmptyKeyWritesNothing) {
    // The write is refused before a file is created; an entry with an empty key could not be read
    // back anyway.
    EXPECT_FALSE(profile::writeValue(globals().IniFile, "S", "", "v"));
    EXPECT_FALSE(QFile::exists(globals().IniFile));
}

} // namespace

namespace {

TEST_F(Settings, ReadOnlyFileIsNotReplaced) {
    // The superuser may write in spite of the permission bits, so the write would succeed and the
    // test would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    setIni("[S]\r\nk=old\r\n");
    // Replacing a file by renaming needs write permission on the directory, not on the file. The
    // directory is still writable here, so the file's own permission has to be respected
    // separately.
    ASSERT_TRUE(QFile::setPermissions(globals().IniFile, QFileDevice::ReadOwner));
    SetIniValue("S", "k", "new");
    QFile::setPermissions(globals().IniFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(ini(), QByteArray("[S]\r\nk=old\r\n"));
}

TEST_F(Settings, ReadOnlyDirectoryWritesNothing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const QFileDevice::Permissions all = QFile::permissions(dir.path());
    // Without write permission on the directory no new file can be created in it, neither the
    // settings file nor a temporary one.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    SetIniValue("S", "k", "v");
    // The saved permissions are put back before the check, so the directory can be changed again
    // even if the check fails.
    QFile::setPermissions(dir.path(), all);
    EXPECT_FALSE(QFile::exists(globals().IniFile));
}

} // namespace
