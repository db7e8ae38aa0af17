#include "core/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {
constexpr QChar separator = u'/';

bool hasWildcard(const QString& s) { return s.contains(u'*') || s.contains(u'?'); }
} // namespace

QString AddPath(const QString& directory, const QString& file) {
    if (directory.isEmpty())
        return file;
    QString dir = directory;
    while (dir.endsWith(separator))
        dir.chop(1);
    QString name = file;
    while (name.startsWith(separator))
        name.remove(0, 1);
    return dir + separator + name;
}

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QString name = GetFileName(path);
    if (hasWildcard(name)) {
        const qsizetype cut = path.lastIndexOf(separator);
        const QString dir = cut < 0 ? QStringLiteral(".") : (cut == 0 ? QStringLiteral("/") : path.left(cut));
        QDir d(dir);
        d.setNameFilters({name});
        d.setFilter(QDir::Files);
        return !d.entryList().isEmpty();
    }
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool DirExists(const QString& path) {
    if (path.isEmpty())
        return false;
    return QFileInfo::exists(path);
}

QString GetDirectory(const QString& path) {
    const QFileInfo info(path);
    if (!path.isEmpty() && info.exists() && info.isFile())
        return info.absolutePath();
    QString dir = path;
    while (dir.size() > 1 && dir.endsWith(separator))
        dir.chop(1);
    return dir;
}

QString GetFileName(const QString& path) {
    const qsizetype cut = path.lastIndexOf(separator);
    return cut < 0 ? path : path.mid(cut + 1);
}

QString StripExtension(const QString& fileName) {
    const qsizetype dot = fileName.indexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(separator) && !name.contains(u'\\') &&
           name != QStringLiteral(".") && name != QStringLiteral("..");
}
