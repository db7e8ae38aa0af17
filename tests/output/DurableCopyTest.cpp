#include "core/Paths.h"
#include "output/AppletFiles.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

// This program stands in for the C library's fsync to see which files reach
// the disk, and by what name: a copy synced under its temporary name was
// synced before its rename.
namespace {
std::vector<std::string>& syncedFiles() {
    static std::vector<std::string> files;
    return files;
}
} // namespace

extern "C" int fsync(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char path[4096];
    const ssize_t n = readlink(link.c_str(), path, sizeof path);
    if (n > 0)
        syncedFiles().emplace_back(path, size_t(n));
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

class DurableCopy : public TestProgram {};

TEST_F(DurableCopy, DataReachesTheDiskBeforeTheRename) {
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    writeFile("font.fnt", QByteArray(5000, 'f'));
    const QString target = AddPath(work.path(), "font.fnt");
    syncedFiles().clear();
    ASSERT_TRUE(copyFileReplacing(programFile("font.fnt"), target));

    const QRegularExpression partial("^" + QRegularExpression::escape(QFile::encodeName(target)) +
                                     "\\.[0-9a-f]{8}\\.part$");
    bool syncedBeforeRename = false;
    for (const std::string& synced : syncedFiles())
        syncedBeforeRename |= partial.match(QString::fromStdString(synced)).hasMatch();
    EXPECT_TRUE(syncedBeforeRename);
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray(5000, 'f'));
}

} // namespace
