// The script file and its lines: the lines read from any text write back to a
// text that reads as the same lines; every field reader takes any line; and a
// line built from a line's own fields gives those fields back.
// Input: a script file.

#include "FuzzCheck.h"

#include "core/Colour.h"
#include "output/ScriptFile.h"
#include "script/ScriptLine.h"

#include <QStringList>

#include <array>

namespace {

// A field holding one of the keys would be found by that key's reader.
bool holdsAKey(const QString& field) {
    static const std::array<QLatin1StringView, 6> keys = {
        QLatin1StringView("delay="), QLatin1StringView("frontGap="), QLatin1StringView("endGap="),
        QLatin1StringView("color="), QLatin1StringView("text="),     QLatin1StringView("picture=")};
    for (QLatin1StringView key : keys)
        if (field.contains(key))
            return true;
    return false;
}

QString withoutLineBreaks(QString value) {
    value.remove(u'\r');
    value.remove(u'\n');
    return value;
}

// A word field as the line keeps it, or nothing when the line would not give
// it back (a space inside, or one of the keys).
std::optional<QString> keptWord(const QString& field) {
    const QString word = withoutLineBreaks(field).trimmed();
    if (word.contains(u' ') || holdsAKey(word))
        return std::nullopt;
    return word;
}

void readEveryField(const QString& line) {
    script::GetDelayParam(line);
    script::GetFrontGapParam(line);
    script::GetEndGapParam(line);
    ParseColour(script::GetColorParam(line));
    script::GetPictureParam(line);
    script::functionCodeOfLine(line);
    script::delaySeconds(script::GetDelayParam(line), QStringLiteral("##0.000"));
    script::entryPayload(line);
}

// Builds a line of the code from the fields of `line` and reads them back.
void rebuild(int code, const QString& line) {
    const ColourValue colour = ParseColour(script::GetColorParam(line));
    const QString delay = script::GetDelayParam(line);
    const QString front = script::GetFrontGapParam(line);
    const QString end = script::GetEndGapParam(line);
    const QString text = script::entryPayload(line);
    const QString built = script::buildLine(code, colour, delay, front, end, text);
    fuzzCheck(script::functionCodeOfLine(built) == code, "the function of a built line", built);
    readEveryField(built);

    const auto d = keptWord(delay), f = keptWord(front), e = keptWord(end);
    const QString t = withoutLineBreaks(text);
    if (!d || !f || !e || holdsAKey(t))
        return;
    if (code == script::Pause || script::isScrollFunction(code))
        fuzzCheck(script::GetDelayParam(built) == *d, "the delay", script::GetDelayParam(built),
                  *d);
    if (script::isScrollFunction(code)) {
        fuzzCheck(script::GetFrontGapParam(built) == *f, "the front gap",
                  script::GetFrontGapParam(built), *f);
        fuzzCheck(script::GetEndGapParam(built) == *e, "the end gap", script::GetEndGapParam(built),
                  *e);
    }
    if (code == script::Show || script::isScrollFunction(code)) {
        const QString paddedColour = PaddedColourText(colour) + u' ';
        fuzzCheck(script::GetColorParam(built) == paddedColour, "the colour",
                  script::GetColorParam(built), paddedColour);
        const QString payload =
            t.startsWith(script::PictureTag)
                ? script::PictureReference + t.mid(script::PictureTag.size()).trimmed()
                : t;
        fuzzCheck(script::entryPayload(built) == payload, "the text", script::entryPayload(built),
                  payload);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzzText(data, size);
    const QStringList lines = scriptLinesFromText(text);
    const QString written = scriptFileText(lines);
    const QStringList again = scriptLinesFromText(written);
    fuzzCheck(again == lines, "the script file", again.join(u'|'), lines.join(u'|'));

    const script::RebuiltRows rows(lines);
    fuzzCheck(rows.size() == lines.size(), "a row for every line");
    const QList<script::ScriptRow> made = script::rebuildRows(lines);
    fuzzCheck(made.size() == rows.size(), "a row made at once for every line");
    for (qsizetype i = 0; i < rows.size(); ++i)
        fuzzCheck(made[i] == rows.row(i), "the rows made at once", made[i].text, rows.text(i));

    for (qsizetype i = 0; i < lines.size() && i < 64; ++i) {
        const QString& line = lines[i];
        readEveryField(line);
        const int code = script::functionCodeOfLine(line);
        rebuild(code ? code : 1 + int(i % 11), line);
    }
    return 0;
}
