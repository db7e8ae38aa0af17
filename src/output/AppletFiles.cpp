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

// Copies left by a Compile that was interrupted before its rename.
void removeStaleCopies(const QString& target) {
    const QFileInfo info(target);
    const QString name = info.fileName();
    QDir dir = info.dir();
    for (const QString& candidate : dir.entryList(QDir::Files | QDir::Hidden))
        if (candidate.startsWith(name) &&
            partialSuffix.match(candidate.mid(name.size())).hasMatch())
            dir.remove(candidate);
}

// The whole source into the new file, flushed to the disk: false unless
// every byte reached it.
bool copyInto(QFile& from, QFile& to) {
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        const qint64 n = from.read(chunk.data(), chunk.size());
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (to.write(chunk.constData(), n) != n)
            return false;
        copied += n;
    }
    return to.flush() && ::fsync(to.handle()) == 0 && QFileInfo(to.fileName()).size() == copied;
}
} // namespace

bool copyFileReplacing(const QString& source, const QString& target) {
    QFile from(source);
    if (!QFileInfo(source).isFile() || !from.open(QIODevice::ReadOnly))
        return false;
    removeStaleCopies(target);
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

AppletCopyReport copyAppletFiles(const QString& programDir, const QString& workingDir,
                                 const QString& scriptFile) {
    AppletCopyReport report;
    QStringList names = appletClassFiles(programDir);
    report.classFilesMissing = names.isEmpty();
    names.append(fontFile);
    report.noScriptFile = !isProjectScriptName(scriptFile);
    if (!report.noScriptFile)
        names.append(scriptFile);
    for (const QString& name : names) {
        const QString source = AddPath(programDir, name);
        if (copyFileReplacing(source, AddPath(workingDir, name)))
            report.copied.append(name);
        else if (!FileExists(source))
            report.failed.append({name, CopyFailure::Reason::Missing});
        else
            report.failed.append({name, CopyFailure::Reason::NotWritten});
    }
    return report;
}
