/*
 * Finds and changes single values in sectioned text, working on the whole text as a list of lines.
 * Reading and writing follow the same path: splitLines cuts the text, findSection gives the
 * header's index, and entryOf is tried on the lines below it until the next header. valueInText
 * and textWithValue do this without touching the disk; readValue and writeValue put the file
 * access around them. Nothing is cached between calls, so each call sees the file as it is then.
 */
#include "core/ProfileFile.h"

#include "core/TextFile.h"

#include <QStringList>

namespace profile {
namespace {

// The control character 0x1A counts as blank too, so a last line holding nothing else is no entry.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == QChar(0x1A);
}

QString trimmed(QStringView s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s[begin]))
        ++begin;
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.mid(begin, end - begin).toString();
}

// CR LF, a lone CR and a lone LF each end a line. A line end at the end of the text adds no empty
// line: "a\r\n\nb\n" gives "a", "" and "b".
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // Skips the LF of a pair, which would otherwise count as an empty line.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// The section name of a "[name]" line, or a null string for any other line; a
// line without the closing "]" is no section header.
QString sectionName(const QString& line) {
    const QString t = trimmed(line);
    if (!t.startsWith(u'['))
        return {};
    // The first "]" closes the name and the rest of the line is ignored, so "[a] x" names section
    // "a".
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return {};
    const QString name = trimmed(QStringView(t).mid(1, close - 1));
    // Callers tell a header from other lines by isNull(), so the empty name of "[]" must not come
    // back as a null string.
    return name.isNull() ? QStringLiteral("") : name;
}

// The entry of a line inside a section: its key and value. A line without "="
// is an entry without a value (found, but it reads as empty); a blank line is
// no entry at all.
bool entryOf(const QString& line, QString& key, QString& value) {
    // The first "=" divides the line: "a=b=c" is key "a" with value "b=c".
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) {
        key = trimmed(line);
        value.clear();
        return !key.isEmpty();
    }
    key = trimmed(QStringView(line).left(eq));
    value = trimmed(QStringView(line).mid(eq + 1));
    return true;
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index of the first "[section]" line, or -1.
qsizetype findSection(const QStringList& lines, const QString& section) {
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString name = sectionName(lines[i]);
        if (!name.isNull() && sameName(name, section))
            return i;
    }
    return -1;
}

// Removes one pair only, and the size check keeps a lone quote character from counting as both
// ends.
QString unquoted(const QString& value) {
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString valueInText(const QString& text, const QString& section, const QString& key) {
    const QString wantedSection = trimmed(section);
    const QString wantedKey = trimmed(key);
    // A line such as "=x" is an entry with an empty key, so an empty wanted key would find it.
    if (wantedKey.isEmpty())
        return {};
    const QStringList lines = splitLines(text);
    const qsizetype header = findSection(lines, wantedSection);
    if (header < 0)
        return {};
    // The search ends at the next header, so a second section of the same name is not looked at.
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        if (!sectionName(lines[i]).isNull())
            break;
        QString k, v;
        if (entryOf(lines[i], k, v) && sameName(k, wantedKey))
            return unquoted(v);
    }
    return {};
}

QString textWithValue(const QString& text, const QString& section, const QString& key,
                      const QString& value) {
    const QString wantedSection = trimmed(section);
    const QString wantedKey = trimmed(key);
    // A line break inside the value would start a line of its own in the file.
    QString newValue = value;
    newValue.remove(u'\r');
    newValue.remove(u'\n');
    // Reading trims these blanks anyway. Blanks at the end of the value are still written.
    while (!newValue.isEmpty() && (newValue.front() == u' ' || newValue.front() == u'\t'))
        newValue.remove(0, 1);

    QStringList lines = splitLines(text);
    const qsizetype header = findSection(lines, wantedSection);
    if (header < 0) {
        lines.append(u'[' + wantedSection + u']');
        lines.append(wantedKey + u'=' + newValue);
    } else {
        // Index of the last line that is not blank, starting at the header so that a section
        // without entries gets its key right below it. With the header at 0, "a=1" at 1, a blank
        // line at 2 and the next header at 3, the new key goes in at 2, before the blank line.
        qsizetype lastContent = header;
        bool replaced = false;
        for (qsizetype i = header + 1; i < lines.size(); ++i) {
            if (!sectionName(lines[i]).isNull())
                break;
            QString k, v;
            if (entryOf(lines[i], k, v) && sameName(k, wantedKey)) {
                // The key keeps the spelling it has in the file, but blanks around it and the "="
                // are dropped.
                lines[i] = k + u'=' + newValue;
                replaced = true;
                break;
            }
            if (!trimmed(lines[i]).isEmpty())
                lastContent = i;
        }
        if (!replaced)
            lines.insert(lastContent + 1, wantedKey + u'=' + newValue);
    }
    QString out;
    // The last line gets a line end as well, even when the text came without one.
    for (const QString& line : lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

QString readValue(const QString& path, const QString& section, const QString& key) {
    QString text;
    // A missing and an unreadable file look the same to the caller.
    if (readTextFile(path, text) != ReadResult::Ok)
        return {};
    return valueInText(text, section, key);
}

bool writeValue(const QString& path, const QString& section, const QString& key,
                const QString& value) {
    if (trimmed(key).isEmpty())
        return false;
    // A missing file leaves this empty and goes on, so the first write creates the file with just
    // the section and the key.
    QString text;
    if (readTextFile(path, text) == ReadResult::Unreadable)
        return false; // never rewrite a file that was not read completely
    return writeTextFileAtomic(path, textWithValue(text, section, key, value));
}

} // namespace profile
