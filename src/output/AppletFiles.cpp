#include "output/AppletFiles.h"

#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
const QString fontFile = QStringLiteral("font.fnt");
} // namespace

QStringList appletClassFiles(const QString& programDir) {
    return QDir(programDir).entryList({QStringLiteral("*.class")}, QDir::Files, QDir::Name);
}

QStringList appletFileNames(const QString& programDir, const QString& scriptFile) {
    QStringList names = appletClassFiles(programDir);
    names.append(fontFile);
    if (IsPlainFileName(scriptFile))
        names.append(scriptFile);
    return names;
}

bool copyFileReplacing(const QString& source, const QString& target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 chunk = 1 << 20;
    QByteArray buffer;
    for (;;) {
        buffer = in.read(chunk);
        if (buffer.isEmpty())
            break;
        if (out.write(buffer) != buffer.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

AppletCopyReport copyAppletFiles(const QString& programDir, const QString& workingDir,
                                 const QString& scriptFile) {
    AppletCopyReport report;
    report.classFilesMissing = appletClassFiles(programDir).isEmpty();
    report.noScriptFile = !IsPlainFileName(scriptFile);
    for (const QString& name : appletFileNames(programDir, scriptFile)) {
        const QString source = AddPath(programDir, name);
        if (!FileExists(source))
            report.failed.append({name, CopyFailure::Reason::Missing});
        else if (!copyFileReplacing(source, AddPath(workingDir, name)))
            report.failed.append({name, CopyFailure::Reason::NotWritten});
        else
            report.copied.append(name);
    }
    return report;
}
