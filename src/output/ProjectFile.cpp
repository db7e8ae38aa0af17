/*
 * Converts a Project to and from the fixed-length records of a project file, and moves that text
 * to and from disk. Writer and parser agree only through the order of the records, so a change on
 * one side needs the same change on the other. Parsing checks the record structure first, then the
 * values that have a fixed form, and gives up at the first mismatch with a reason. The other
 * values are taken as text, without a check.
 */
#include "output/ProjectFile.h"

#include "core/Text.h"
#include "core/TextFile.h"

#include <QStringList>

namespace {
const QString crLf = QStringLiteral("\r\n");

// Cutting comes before padding, so the result is exactly 64 characters plus CR LF: "120" gets 61
// spaces, and an empty value becomes 64 spaces. A line break left inside a value would split it
// into two records.
QString record(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value.left(ProjectRecordLength).leftJustified(ProjectRecordLength, u' ') + crLf;
}

// A caller that passes a null error gets the failure without the reason.
bool fail(QString* error, const QString& why) {
    if (error)
        *error = why;
    return false;
}

// One of the allowed words, in its own spelling, whatever the file's letter case.
std::optional<QString> oneOf(const QString& value, std::initializer_list<const char*> words) {
    for (const char* w : words) {
        const QString word = QString::fromLatin1(w);
        if (value.compare(word, Qt::CaseInsensitive) == 0)
            return word;
    }
    return std::nullopt;
}
} // namespace

QString projectFileText(const Project& project) {
    const AppletOptions& o = project.options;
    QString text;
    text.reserve(ProjectRecordCount * (ProjectRecordLength + 2));
    text += record(project.scriptFile);
    text += record(o.width);
    text += record(o.height);
    text += record(o.ledSpaces);
    text += record(o.spaceWidth);
    text += record(o.ledBackColor);
    text += record(o.appColor);
    text += record(o.ledStyle);
    text += record(o.borderColor);
    // Three sizes share this record: outer 4, inner 2 and middle 3 give "4,2,3".
    text += record(o.outerBorder + u',' + o.innerBorder + u',' + o.middleBorder);
    text += record(o.border ? QStringLiteral("Yes") : QStringLiteral("No"));
    return text;
}

std::optional<Project> parseProjectFile(const QString& text, QString* error) {
    if (!text.endsWith(crLf)) {
        fail(error, QStringLiteral("The file does not end with a complete record."));
        return std::nullopt;
    }
    // Dropping the final CR LF keeps split from adding an empty twelfth record; the check above
    // guarantees that there are two characters to drop.
    const QStringList records = text.chopped(2).split(crLf);
    if (records.size() != ProjectRecordCount) {
        fail(error, QStringLiteral("It holds %1 records where a project has %2.")
                        .arg(records.size())
                        .arg(ProjectRecordCount));
        return std::nullopt;
    }
    QStringList values;
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString& r = records[i];
        // A lone CR or LF survives the split at CR LF, so it is looked for here.
        if (r.size() != ProjectRecordLength || r.contains(u'\r') || r.contains(u'\n')) {
            fail(error, QStringLiteral("Record %1 is not a record of %2 characters.")
                            .arg(i + 1)
                            .arg(ProjectRecordLength));
            return std::nullopt;
        }
        values.append(TrimSpaces(r).toString());
    }

    Project p;
    AppletOptions& o = p.options;
    p.scriptFile = values[0];
    o.width = values[1];
    o.height = values[2];
    o.ledSpaces = values[3];
    o.spaceWidth = values[4];
    o.ledBackColor = values[5];
    o.appColor = values[6];
    o.borderColor = values[8];

    const auto style = oneOf(values[7], {"Circles", "Squares"});
    if (!style) {
        fail(error,
             QStringLiteral("The LED style (record 8) is neither \"Circles\" nor \"Squares\"."));
        return std::nullopt;
    }
    o.ledStyle = *style;

    // Empty parts count: "4,,3" passes with an empty inner size, while "4,2" is refused.
    const QStringList sizes = values[9].split(u',');
    if (sizes.size() != 3) {
        fail(error, QStringLiteral("The border sizes (record 10) are not three sizes "
                                   "separated by commas."));
        return std::nullopt;
    }
    o.outerBorder = TrimSpaces(sizes[0]).toString();
    o.innerBorder = TrimSpaces(sizes[1]).toString();
    o.middleBorder = TrimSpaces(sizes[2]).toString();

    const auto border = oneOf(values[10], {"Yes", "No"});
    if (!border) {
        fail(error, QStringLiteral("The border switch (record 11) is neither \"Yes\" nor \"No\"."));
        return std::nullopt;
    }
    // oneOf returns its own spelling, so "YES" in the file arrives as "Yes" and this exact
    // comparison holds.
    o.border = *border == QStringLiteral("Yes");
    return p;
}

std::optional<Project> readProjectFile(const QString& path, QString* error) {
    QString text;
    switch (readTextFile(path, text)) {
    case ReadResult::Ok:
        break;
    case ReadResult::Missing:
        fail(error, QStringLiteral("The file does not exist."));
        return std::nullopt;
    case ReadResult::Unreadable:
        fail(error, QStringLiteral("The file cannot be read."));
        return std::nullopt;
    }
    return parseProjectFile(text, error);
}

bool writeProjectFile(const QString& path, const Project& project) {
    return writeTextFileAtomic(path, projectFileText(project));
}
