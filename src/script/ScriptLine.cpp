// Lines are put together from many short pieces: build each in one allocation.
#define QT_USE_QSTRINGBUILDER

#include "script/ScriptLine.h"

#include "core/Numbers.h"

#include <array>

namespace script {

namespace {

// The index is the function code, and the same number serves as icon number and in the table of
// scrollIcon. Moving a word therefore means changing the function constants, the icons and that
// table too. Entry 0 is the empty word for no function.
const std::array<QString, 12> words = {
    QString(),
    QStringLiteral("ScrollUp"),
    QStringLiteral("OverScrollUp"),
    QStringLiteral("ScrollRight"),
    QStringLiteral("OverScrollRight"),
    QStringLiteral("ScrollDown"),
    QStringLiteral("OverScrollDown"),
    QStringLiteral("ScrollLeft"),
    QStringLiteral("OverScrollLeft"),
    QStringLiteral("Pause"),
    QStringLiteral("Show"),
    QStringLiteral("Clear"),
};

const QString quote = QStringLiteral("\"");

// Keeps a script line on one line. The breaks are dropped without a blank in their place, so "a",
// a line break and "b" become "ab".
QString withoutLineBreaks(const QString& value) {
    if (!value.contains(u'\r') && !value.contains(u'\n'))
        return value;
    QString v = value;
    v.remove(u'\r');
    v.remove(u'\n');
    return v;
}

// Only a text that begins with the tag is a picture reference (the form the
// picture editor writes); a text that merely contains it is the author's own.
QString payload(const QString& text) {
    // A picture name loses its outer blanks, while a plain text keeps them as typed.
    if (text.startsWith(PictureTag))
        return QStringLiteral("picture=") + text.mid(PictureTag.size()).trimmed();
    return QStringLiteral("text=") + text;
}

// The value after `key` up to the next space, or to the end of the line.
QString wordAfter(const QString& line, QLatin1StringView key, const QString& absent) {
    // The first match counts. buildLine writes the parameters ahead of the text, so the same key
    // inside the text is not reached while the line has the parameter itself. A key followed
    // directly by a blank gives an empty value, not the one for an absent key.
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return absent;
    const qsizetype from = at + key.size();
    const qsizetype space = line.indexOf(u' ', from);
    return space < 0 ? line.mid(from) : line.mid(from, space - from);
}

// Blanks belong to the value here, which is why the text or picture must be the last thing on a
// line.
QString restAfter(const QString& line, QLatin1StringView key) {
    const qsizetype at = line.indexOf(key);
    return at < 0 ? QString() : line.mid(at + key.size());
}

} // namespace

// The range test protects the array index; a code outside the range gives an empty word.
QString functionWord(int code) {
    return isFunction(code) ? words[code] : QString();
}

// The comparison is exact and case matters, so "scrollup" gives NoFunction.
int functionCode(const QString& word) {
    for (int code = FirstFunction; code <= LastFunction; ++code)
        if (words[code] == word)
            return code;
    return NoFunction;
}

// The order of the parts matters to the readers below. A ScrollUp with delay 50, both gaps 5 and
// the text Hi begins "ScrollUp delay=50 frontGap=5 endGap=5", then come the colour and "text=Hi".
// Show ignores delay and gaps, Pause uses the delay only, and Clear uses nothing.
QString buildLine(int code, ColourValue colour, const QString& delay, const QString& frontGap,
                  const QString& endGap, const QString& text) {
    const QString d = withoutLineBreaks(delay);
    const QString front = withoutLineBreaks(frontGap);
    const QString end = withoutLineBreaks(endGap);
    const QString t = withoutLineBreaks(text);
    if (code == Show)
        return QStringLiteral("Show color=") + PaddedColourText(colour) + u' ' + payload(t);
    if (code == Pause)
        return QStringLiteral("Pause delay=") + d.trimmed();
    if (code == Clear)
        return QStringLiteral("Clear");
    // Any other code gives an empty line, which BuildScriptLine takes as nothing to insert.
    if (!isScrollFunction(code))
        return QString();
    QString line = words[code] + QStringLiteral(" delay=") + d.trimmed();
    // An empty gap is left out altogether, and GetFrontGapParam returns an empty string for it, so
    // rebuilding the line leaves it out again.
    if (!front.isEmpty())
        line += QStringLiteral(" frontGap=") + front.trimmed();
    if (!end.isEmpty())
        line += QStringLiteral(" endGap=") + end.trimmed();
    line += QStringLiteral(" color=") + PaddedColourText(colour) + u' ' + payload(t);
    return line;
}

QString GetDelayParam(const QString& line) {
    return wordAfter(line, QLatin1StringView("delay="), QStringLiteral("0"));
}

QString GetFrontGapParam(const QString& line) {
    return wordAfter(line, QLatin1StringView("frontGap="), QString());
}

QString GetEndGapParam(const QString& line) {
    return wordAfter(line, QLatin1StringView("endGap="), QString());
}

// The colour counts only when a blank follows it, as buildLine writes it; at the very end of the
// line the result is empty. The blank itself is included: from "Show color=255,0,0 text=Hi" come
// the eight characters "255,0,0 ". A line without the key gives black.
QString GetColorParam(const QString& line) {
    const QLatin1StringView key("color=");
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return QStringLiteral("0,0,0");
    const qsizetype from = at + key.size();
    const qsizetype space = line.indexOf(u' ', from);
    return space < 0 ? QString() : line.mid(from, space - from + 1);
}

QString GetTextParam(const QString& line) {
    return restAfter(line, QLatin1StringView("text="));
}

// The reference prefix is put back in front, so the result can go through buildLine again and
// still come out as a picture.
QString GetPictureParam(const QString& line) {
    const QLatin1StringView key("picture=");
    const qsizetype at = line.indexOf(key);
    return at < 0 ? QString() : PictureReference + line.mid(at + key.size());
}

// Clear is tested first because its line has no parameters and so no blank to end the word. Other
// words are returned with their blank, as "Pause ", and one without a blank gives an empty string.
QString GetScriptCommand(const QString& line) {
    if (line.startsWith(QLatin1StringView("Clear")))
        return QStringLiteral("Clear");
    const qsizetype space = line.indexOf(u' ');
    return space < 0 ? QString() : line.left(space + 1);
}

// Leading blanks are not skipped here: the command of such a line is just a blank, and the code is
// NoFunction. RebuiltRows does skip them.
int functionCodeOfLine(const QString& line) {
    return functionCode(GetScriptCommand(line).trimmed());
}

// The text wins; the picture is looked up only when the text is missing or empty. With neither,
// the result is empty.
QString entryPayload(const QString& line) {
    const QString text = GetTextParam(line);
    return text.isEmpty() ? GetPictureParam(line) : text;
}

// The delay is kept in thousandths of a second, so 1500 is 1.5 seconds. The picture sets how many
// digits are shown.
QString delaySeconds(const QString& delay, const QString& picture) {
    return formatNumber(leadingNumber(delay) / 1000, picture);
}

// A scroll entry reads "Hi"  (Delay=50, Start Space=5, End Space=5). A code other than Pause,
// Clear and Show gets this form too. The wording differs slightly from RebuiltRows::text in blanks
// and capitals, so row texts should not be compared to find equal entries.
QString addedEntryText(int code, const QString& text, const QString& delay,
                       const QString& startSpace, const QString& endSpace) {
    if (code == Pause)
        return QStringLiteral("(Delay for ") + delaySeconds(delay, QStringLiteral("##0.000")) +
               QStringLiteral(" seconds)");
    if (code == Clear)
        return QStringLiteral("(Clear the LED)");
    if (code == Show)
        return quote + text + quote;
    return quote + text + quote + QStringLiteral("  (Delay=") + delay +
           QStringLiteral(", Start Space=") + startSpace + QStringLiteral(", End Space=") +
           endSpace + u')';
}

namespace {

// All eight scroll words share one kind; scrollIcon tells them apart.
enum class Kind { None, Clear, Show, Pause, Scroll };

// The line without its leading blanks; trailing ones never matter to a
// prefix test.
QStringView leftTrimmed(const QString& line) {
    // The result is a view into the line, so the string passed in must outlive it.
    if (line.isEmpty() || !line.front().isSpace())
        return line;
    qsizetype i = 0;
    while (i < line.size() && line[i].isSpace())
        ++i;
    return QStringView(line).mid(i);
}

// A plain prefix test: the rebuild runs it several times on every line.
bool hasPrefix(QStringView text, qsizetype at, QLatin1StringView prefix) {
    // The length test keeps the loop inside the text. The sizes are signed, so a start beyond the
    // end also fails here.
    if (text.size() - at < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (text[at + i] != prefix[i])
            return false;
    return true;
}

Kind kindOf(QStringView trimmed) {
    if (trimmed.isEmpty())
        return Kind::None;
    // Branching on the first letter leaves at most two prefix tests for a line.
    switch (trimmed.front().unicode()) {
    case u'C':
        return hasPrefix(trimmed, 0, QLatin1StringView("Clear")) ? Kind::Clear : Kind::None;
    case u'S':
        if (hasPrefix(trimmed, 0, QLatin1StringView("Show")))
            return Kind::Show;
        return hasPrefix(trimmed, 0, QLatin1StringView("Scroll")) ? Kind::Scroll : Kind::None;
    case u'P':
        return hasPrefix(trimmed, 0, QLatin1StringView("Pause")) ? Kind::Pause : Kind::None;
    case u'O':
        // "Over" alone is enough for this kind, so scrollIcon still has to check what follows it.
        return hasPrefix(trimmed, 0, QLatin1StringView("Over")) ? Kind::Scroll : Kind::None;
    default:
        return Kind::None;
    }
}

// The icon of a scroll line: the code of the scroll word it starts with, or
// the previous icon when it starts with none. No scroll word is a prefix of
// another, so at most one matches.
int scrollIcon(QStringView trimmed, int previous) {
    struct Direction {
        QLatin1StringView word;
        int scroll, overScroll;
    };
    static constexpr Direction directions[] = {{QLatin1StringView("Left"), 7, 8},
                                               {QLatin1StringView("Right"), 3, 4},
                                               {QLatin1StringView("Up"), 1, 2},
                                               {QLatin1StringView("Down"), 5, 6}};
    const QLatin1StringView scroll("Scroll");
    qsizetype at = 0;
    bool over = false;
    if (hasPrefix(trimmed, 0, QLatin1StringView("Over"))) {
        // Skips the four letters of "Over". For "OverScrollLeft", the search for the direction
        // then starts at 4 + 6 = 10, finds "Left" and returns 8, the place of that word in the
        // table of words.
        at = 4;
        over = true;
    }
    if (!hasPrefix(trimmed, at, scroll))
        return previous;
    at += scroll.size();
    for (const Direction& d : directions)
        if (hasPrefix(trimmed, at, d.word))
            return over ? d.overScroll : d.scroll;
    return previous;
}

} // namespace

RebuiltRows::RebuiltRows(const QStringList& lines) : m_lines(lines) {
    m_entries.reserve(lines.size());
    // Until a known line has been met, -1 stands for no line, and the row has no text, colour 0
    // and icon 0.
    Entry running{-1, -1, 0};
    // Each line lies in its own block of memory; asking for the blocks a few
    // lines ahead keeps the loop from waiting on every one in turn.
    constexpr qsizetype ahead = 16;
    for (qsizetype i = 0; i < lines.size(); ++i) {
#if defined(__GNUC__)
        // The test keeps the index inside the list near its end. The prefetch is only a hint to
        // the processor and does not affect the result.
        if (i + ahead < lines.size())
            __builtin_prefetch(lines[i + ahead].constData());
#endif
        const QStringView trimmed = leftTrimmed(lines[i]);
        switch (kindOf(trimmed)) {
        case Kind::Clear:
            // The colour line is not touched by Clear or Pause, so their rows carry on the colour
            // of the last Show or scroll line.
            running.textLine = qint32(i);
            running.icon = Clear;
            break;
        case Kind::Show:
            running.textLine = running.colourLine = qint32(i);
            running.icon = Show;
            break;
        case Kind::Pause:
            running.textLine = qint32(i);
            running.icon = Pause;
            break;
        case Kind::Scroll:
            running.textLine = running.colourLine = qint32(i);
            running.icon = scrollIcon(trimmed, running.icon);
            break;
        case Kind::None:
            break;
        }
        m_entries.append(running);
    }
}

// Works from the line recorded for the row, which may lie above the row's own line.
QString RebuiltRows::text(qsizetype row) const {
    const qint32 at = m_entries[row].textLine;
    if (at < 0)
        return QString();
    const QString& line = m_lines[at];
    switch (kindOf(leftTrimmed(line))) {
    case Kind::Clear:
        return QStringLiteral("(Clear The LED)");
    case Kind::Show:
        return quote + entryPayload(line) + quote;
    case Kind::Pause:
        return QStringLiteral("(Delay for ") +
               delaySeconds(GetDelayParam(line), QStringLiteral("####0.000")) +
               QStringLiteral(" seconds)");
    case Kind::Scroll: {
        QString text = quote + GetTextParam(line) + quote;
        // A size of 2 means just the two quotes, so there was no text and the picture is shown
        // instead.
        if (text.size() == 2)
            text = quote + GetPictureParam(line) + quote;
        return text + QStringLiteral(" (Delay=") + GetDelayParam(line) +
               QStringLiteral(", Start Space=") + GetFrontGapParam(line) +
               QStringLiteral(", End Space=") + GetEndGapParam(line) + u')';
    }
    case Kind::None:
        break;
    }
    return QString();
}

ColourValue RebuiltRows::colour(qsizetype row) const {
    const qint32 at = m_entries[row].colourLine;
    // The black default also covers rows ahead of the first Show or scroll line.
    return at < 0 ? 0 : ParseColour(GetColorParam(m_lines[at]));
}

// Makes all the rows at once, for callers that want a finished list rather than single rows on
// request.
QList<ScriptRow> rebuildRows(const QStringList& lines) {
    const RebuiltRows rebuilt(lines);
    QList<ScriptRow> rows;
    rows.reserve(rebuilt.size());
    for (qsizetype i = 0; i < rebuilt.size(); ++i)
        rows.append(rebuilt.row(i));
    return rows;
}

} // namespace script
