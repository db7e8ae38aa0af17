/*
 * Builds and reads the text of script files, and names, creates and deletes the numbered files in
 * a directory. Writer and reader mirror each other: both stop at the first empty line, and the
 * indent added by one is trimmed by the other. Two name tests differ in strictness: the narrow one
 * guards deletion, the wider one decides what a project may name.
 */
#include "output/ScriptFile.h"

#include "core/Paths.h"
#include "core/Program.h"
#include "core/Text.h"
#include "core/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
const QString crLf = QStringLiteral("\r\n");
} // namespace

QString scriptFileText(const QStringList& lines) {
    QString text = QStringLiteral("StartRepeat") + crLf;
    for (const QString& line : lines) {
        if (line.isEmpty())
            break;
        text += QStringLiteral("        ") + line + crLf;
    }
    text += QStringLiteral("EndRepeat") + crLf + crLf;
    return text;
}

QStringList scriptLinesFromText(const QString& text) {
    static const QString end = QStringLiteral("EndRepeat\r\n\r\n");
    QStringList lines;
    const QStringView all(text);
    qsizetype pos = all.indexOf(crLf);
    if (pos < 0)
        return lines;
    pos += 2;
    // For "StartRepeat", one indented line "A" and the closing lines, pos starts at 13, the line
    // end is found 9 further on, "A" is added and pos becomes 24, where the rest equals end.
    for (;;) {
        const QStringView rest = all.mid(pos);
        // The whole rest is compared, so a script line that itself reads "EndRepeat" is kept when
        // more lines follow.
        if (rest == end)
            break;
        const qsizetype next = rest.indexOf(crLf);
        if (next < 0)
            break;
        const QStringView line = TrimSpaces(rest.left(next));
        if (line.isEmpty())
            break;
        lines.append(line.toString());
        pos += next + 2;
    }
    return lines;
}

bool isScriptFileName(const QString& name) {
    static const QString prefix = QStringLiteral("script");
    static const QString suffix = QStringLiteral(".scp");
    if (!name.startsWith(prefix) || !name.endsWith(suffix))
        return false;
    // "script12.scp" has 12 characters, so 2 are taken from position 6: "12". Prefix and suffix
    // cannot overlap, so the length is never negative.
    const QStringView digits =
        QStringView(name).mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.isEmpty())
        return false;
    // Compared by range because QChar::isDigit also accepts digits of other alphabets.
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool isProjectScriptName(const QString& name) {
    if (!IsPlainFileName(name) || !name.endsWith(QStringLiteral(".scp"), Qt::CaseInsensitive))
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString nextScriptFileName(const QString& directory) {
    // Gaps are filled: with script1.scp and script3.scp present, the result is script2.scp.
    for (qint64 n = 1;; ++n) {
        const QString name = QStringLiteral("script%1.scp").arg(n);
        if (!QFileInfo::exists(AddPath(directory, name)))
            return name;
    }
}

QString writeNewScriptFile(const QString& directory, const QStringList& lines) {
    const QString name = nextScriptFileName(directory);
    if (!writeTextFileAtomic(AddPath(directory, name), scriptFileText(lines)))
        return {};
    return name;
}

bool deleteTemporaryScriptFile() {
    const ProgramState& g = globals();
    // With ScriptFile script4.scp and ProjectScript script3.scp the file goes; with both
    // script3.scp it stays. ScriptFile keeps its value, so callers have to replace or clear it.
    if (g.ScriptFile.isEmpty() || g.ScriptFile == g.ProjectScript ||
        !isScriptFileName(g.ScriptFile))
        return false;
    const QString path = AddPath(programDirectory(), g.ScriptFile);
    if (!FileExists(path))
        return false;
    return QFile::remove(path);
}
