// The project file: whatever parses writes back to a text that parses to the
// same project, and a project made from any values reads back as the file
// keeps them (line breaks as spaces, cut to the record, without padding).
// The script names the program gives its files are always taken from a
// project. Input: a project file; its lines also serve as the values of a new
// project.

#include "FuzzCheck.h"

#include "core/Text.h"
#include "output/ProjectFile.h"
#include "output/ScriptFile.h"

#include <QStringList>

namespace {

// A value as the file gives it back.
QString kept(QString value) {
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return TrimSpaces(QStringView(value).left(ProjectRecordLength)).toString();
}

QString sizesRecord(const AppletOptions& o) {
    return o.outerBorder + u',' + o.innerBorder + u',' + o.middleBorder;
}

// The project as its file gives it back; nothing when its border sizes could
// not be told apart again (a size holding a comma or a space at its ends, or
// all three longer than the record).
std::optional<Project> asKept(const Project& p) {
    Project k;
    AppletOptions& o = k.options;
    const AppletOptions& from = p.options;
    k.scriptFile = kept(p.scriptFile);
    o.width = kept(from.width);
    o.height = kept(from.height);
    o.ledSpaces = kept(from.ledSpaces);
    o.spaceWidth = kept(from.spaceWidth);
    o.ledBackColor = kept(from.ledBackColor);
    o.appColor = kept(from.appColor);
    o.ledStyle = from.ledStyle;
    o.borderColor = kept(from.borderColor);
    o.border = from.border;
    for (const QString* size : {&from.outerBorder, &from.innerBorder, &from.middleBorder})
        if (size->contains(u',') || size->contains(u'\r') || size->contains(u'\n') ||
            TrimSpaces(*size).size() != size->size())
            return std::nullopt;
    if (sizesRecord(from).size() > ProjectRecordLength)
        return std::nullopt;
    o.outerBorder = from.outerBorder;
    o.innerBorder = from.innerBorder;
    o.middleBorder = from.middleBorder;
    return k;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzzText(data, size);
    QString error;
    if (const std::optional<Project> read = parseProjectFile(text, &error)) {
        const QString written = projectFileText(*read);
        const std::optional<Project> again = parseProjectFile(written, &error);
        fuzzCheck(again.has_value(), "a read project written again", error, text);
        fuzzCheck(*again == *read, "a read project written again", written, text);
        const QString& script = read->scriptFile;
        fuzzCheck(!isScriptFileName(script) || isProjectScriptName(script),
                  "a script name of our own refused", script);
    } else {
        fuzzCheck(!error.isEmpty(), "the reason for refusing a file", error, text);
    }

    const QStringList values = text.split(u'\n');
    const auto value = [&values](qsizetype i) {
        return i < values.size() ? values[i] : QString();
    };
    Project made;
    AppletOptions& o = made.options;
    made.scriptFile = value(0);
    o.width = value(1);
    o.height = value(2);
    o.ledSpaces = value(3);
    o.spaceWidth = value(4);
    o.ledBackColor = value(5);
    o.appColor = value(6);
    o.borderColor = value(7);
    o.outerBorder = value(8);
    o.innerBorder = value(9);
    o.middleBorder = value(10);
    o.ledStyle = size % 2 ? QStringLiteral("Squares") : QStringLiteral("Circles");
    o.border = size % 3 != 0;
    const QString written = projectFileText(made);
    fuzzCheck(written.size() == ProjectRecordCount * (ProjectRecordLength + 2),
              "the size of a written project", written);
    if (const std::optional<Project> expected = asKept(made)) {
        const std::optional<Project> read = parseProjectFile(written, &error);
        fuzzCheck(read.has_value(), "a made project", error, written);
        fuzzCheck(*read == *expected, "a made project", projectFileText(*read), written);
    }
    return 0;
}
