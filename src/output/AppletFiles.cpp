#include "output/AppletFiles.h"

#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <filesystem>
#include <system_error>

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
    namespace fs = std::filesystem;
    const fs::path from = QFile::encodeName(source).toStdString();
    const fs::path to = QFile::encodeName(target).toStdString();
    // The copy goes to a new file beside the target and is renamed over it
    // once complete: the target is either the old file or the whole copy.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name =
            target + QStringLiteral(".%1.part")
                         .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const fs::path partial = QFile::encodeName(name).toStdString();
        std::error_code error;
        fs::copy_file(from, partial, fs::copy_options::none, error);
        if (error == std::errc::file_exists)
            continue;
        if (!error)
            fs::rename(partial, to, error);
        if (error) {
            fs::remove(partial, error);
            return false;
        }
        return true;
    }
    return false;
}

AppletCopyReport copyAppletFiles(const QString& programDir, const QString& workingDir,
                                 const QString& scriptFile) {
    AppletCopyReport report;
    QStringList names = appletClassFiles(programDir);
    report.classFilesMissing = names.isEmpty();
    names.append(fontFile);
    report.noScriptFile = !IsPlainFileName(scriptFile);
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
