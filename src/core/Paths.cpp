/*
 * Handles paths as plain strings with "/" between their components and asks the disk only whether
 * something exists, is a file, or which files a directory holds. FileExists takes the last
 * component through GetFileName and, when it holds a wildcard, matches the listed names of the
 * directory in front of it against an expression from patternExpression. No state is kept, so the
 * calls may come in any order. A lookup that fails gives false or an unchanged path, not an error.
 */
#include "core/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {
constexpr QChar separator = u'/';

bool hasWildcard(const QString& s) {
    return s.contains(u'*') || s.contains(u'?');
}

// A name pattern as a directory search reads it: "*" any run of characters,
// "?" any one, letter case ignored, every other character itself; a pattern
// ending in ".*" also matches the name without an extension ("*.*" matches
// "README").
QRegularExpression patternExpression(const QString& pattern) {
    QString body = pattern;
    QString tail;
    // "a.*" becomes body "a" and an optional tail, so it matches "a" and "a.txt" but not "ab".
    if (body.endsWith(QStringLiteral(".*"))) {
        body.chop(2);
        tail = QStringLiteral("(\\..*)?");
    }
    QString expression;
    for (QChar c : body) {
        if (c == u'*')
            expression += QStringLiteral(".*");
        else if (c == u'?')
            expression += u'.';
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // Anchored, because the whole name has to match: "a?" finds "ab" but not "abc".
    return QRegularExpression(QRegularExpression::anchoredPattern(expression + tail),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}
} // namespace

QString AddPath(const QString& directory, const QString& file) {
    if (directory.isEmpty())
        return file;
    QString dir = directory;
    // The root "/" becomes empty here and gets its separator back in the join: "/" and "a" give
    // "/a".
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
        const QString dir =
            cut < 0 ? QStringLiteral(".") : (cut == 0 ? QStringLiteral("/") : path.left(cut));
        // Only the last component may be a pattern; wildcards in the directory are not expanded.
        if (hasWildcard(dir))
            return false;
        const QRegularExpression expression = patternExpression(name);
        // Hidden files have to be asked for, since a QDir listing leaves them out otherwise.
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        return std::any_of(files.cbegin(), files.cend(),
                           [&](const QString& file) { return expression.match(file).hasMatch(); });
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
    // The disk decides: "/a/b" gives "/a" when b is a file, but stays "/a/b" when b is a directory
    // or missing.
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        const qsizetype cut = path.lastIndexOf(separator);
        if (cut < 0)
            return QFileInfo(path).absolutePath();
        return cut == 0 ? QString(separator) : path.left(cut);
    }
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
    // The first dot counts, so "a.tar.gz" gives "a" and ".conf" gives the empty text.
    const qsizetype dot = fileName.indexOf(u'.');
    return dot < 0 ? fileName : fileName.left(dot);
}

bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(separator) && !name.contains(u'\\') &&
           name != QStringLiteral(".") && name != QStringLiteral("..");
}
