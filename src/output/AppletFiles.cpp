#include "output/AppletFiles.h"

#include "core/Paths.h"
#include "output/ScriptFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

#include <cerrno>
#include <sys/sendfile.h>
#include <unistd.h>

namespace {
const QString fontFile = QStringLiteral("font.fnt");
} // namespace

QStringList appletClassFiles(const QString& programDir) {
    return QDir(programDir).entryList({QStringLiteral("*.class")}, QDir::Files, QDir::Name);
}

QStringList appletFileNames(const QString& programDir, const QString& scriptFile) {
    QStringList names = appletClassFiles(programDir);
    names.append(fontFile);
    if (isProjectScriptName(scriptFile))
        names.append(scriptFile);
    return names;
}

namespace {
// A copy in progress lies beside its target as "<target>.<8 hex digits>.part".
const QRegularExpression partialSuffix(QStringLiteral("^\\.[0-9a-f]{8}\\.part$"));

// Copies of one target left by a Compile that was interrupted before its
// rename, among the names the target's directory holds.
void removeStaleCopies(QDir dir, const QStringList& present, const QString& name) {
    for (const QString& candidate : present)
        if (candidate.startsWith(name) &&
            partialSuffix.match(candidate.mid(name.size())).hasMatch())
            dir.remove(candidate);
}

bool copyInChunks(QFile& from, QFile& to, qint64& copied) {
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 n = from.read(chunk.data(), chunk.size());
        if (n < 0)
            return false;
        if (n == 0)
            return to.flush();
        if (to.write(chunk.constData(), n) != n)
            return false;
        copied += n;
    }
}

// The whole source into the new file, flushed to the disk: false unless
// every byte reached it. The kernel copies file to file itself where it can,
// without the bytes passing through the program.
bool copyInto(QFile& from, QFile& to) {
    qint64 copied = 0;
    for (;;) {
        const ssize_t n = ::sendfile(to.handle(), from.handle(), nullptr, 1 << 30);
        if (n > 0) {
            copied += n;
            continue;
        }
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        if (copied == 0 && (errno == EINVAL || errno == ENOSYS)) {
            if (!copyInChunks(from, to, copied))
                return false;
            break;
        }
        return false;
    }
    return ::fsync(to.handle()) == 0 && QFileInfo(to.fileName()).size() == copied;
}

// copyFileReplacing, given the names the target's directory holds.
bool copyReplacing(const QString& source, const QString& target, const QStringList& present) {
    QFile from(source);
    if (!QFileInfo(source).isFile() || !from.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo info(target);
    removeStaleCopies(info.dir(), present, info.fileName());
    // The copy goes to a new file beside the target and is renamed over it
    // once complete and on the disk: the target is either the old file or the
    // whole copy, also after a power cut.
    for (int attempt = 0; attempt < 8; ++attempt) {
        QFile partial(target +
                      QStringLiteral(".%1.part")
                          .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        if (!partial.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (partial.exists())
                continue;
            return false;
        }
        const bool complete = copyInto(from, partial);
        partial.close();
        std::error_code error;
        if (complete)
            std::filesystem::rename(QFile::encodeName(partial.fileName()).toStdString(),
                                    QFile::encodeName(target).toStdString(), error);
        if (complete && !error)
            return true;
        partial.remove();
        return false;
    }
    return false;
}

QStringList directoryEntries(const QDir& dir) {
    return dir.entryList(QDir::Files | QDir::Hidden);
}
} // namespace

bool copyFileReplacing(const QString& source, const QString& target) {
    return copyReplacing(source, target, directoryEntries(QFileInfo(target).dir()));
}

AppletCopyReport copyAppletFiles(const QString& programDir, const QString& workingDir,
                                 const QString& scriptFile) {
    AppletCopyReport report;
    QStringList names = appletClassFiles(programDir);
    report.classFilesMissing = names.isEmpty();
    names.append(fontFile);
    report.noScriptFile = !isProjectScriptName(scriptFile);
    if (!report.noScriptFile)
        names.append(scriptFile);
    // The working directory is listed once for the stale copies of all files.
    const QStringList present = directoryEntries(QDir(workingDir));
    for (const QString& name : names) {
        const QString source = AddPath(programDir, name);
        if (copyReplacing(source, AddPath(workingDir, name), present))
            report.copied.append(name);
        else if (!FileExists(source))
            report.failed.append({name, CopyFailure::Reason::Missing});
        else
            report.failed.append({name, CopyFailure::Reason::NotWritten});
    }
    return report;
}
