#include "script/ScriptLine.h"

#include "core/Numbers.h"

#include <array>

namespace script {

namespace {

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

QString withoutLineBreaks(const QString& value) {
    if (!value.contains(u'\r') && !value.contains(u'\n'))
        return value;
    QString v = value;
    v.remove(u'\r');
    v.remove(u'\n');
    return v;
}

QString payload(const QString& text) {
    if (text.startsWith(PictureTag))
        return QStringLiteral("picture=") + text.mid(PictureTag.size()).trimmed();
    return QStringLiteral("text=") + text;
}

// The value after `key` up to the next space, or to the end of the line.
QString wordAfter(const QString& line, QLatin1StringView key, const QString& absent) {
    const qsizetype at = line.indexOf(key);
    if (at < 0)
        return absent;
    const qsizetype from = at + key.size();
    const qsizetype space = line.indexOf(u' ', from);
    return space < 0 ? line.mid(from) : line.mid(from, space - from);
}

QString restAfter(const QString& line, QLatin1StringView key) {
    const qsizetype at = line.indexOf(key);
    return at < 0 ? QString() : line.mid(at + key.size());
}

} // namespace

QString functionWord(int code) {
    return code >= 1 && code <= 11 ? words[code] : QString();
}

int functionCode(const QString& word) {
    for (int code = 1; code <= 11; ++code)
        if (words[code] == word)
            return code;
    return 0;
}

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
    if (!isScrollFunction(code))
        return QString();
    QString line = words[code] + QStringLiteral(" delay=") + d.trimmed();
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

QString GetPictureParam(const QString& line) {
    const QLatin1StringView key("picture=");
    const qsizetype at = line.indexOf(key);
    return at < 0 ? QString() : PictureTag + u' ' + line.mid(at + key.size());
}

QString GetScriptCommand(const QString& line) {
    if (line.startsWith(QLatin1StringView("Clear")))
        return QStringLiteral("Clear");
    const qsizetype space = line.indexOf(u' ');
    return space < 0 ? QString() : line.left(space + 1);
}

int functionCodeOfLine(const QString& line) {
    return functionCode(GetScriptCommand(line).trimmed());
}

QString entryPayload(const QString& line) {
    const QString text = GetTextParam(line);
    return text.isEmpty() ? GetPictureParam(line) : text;
}

QString delaySeconds(const QString& delay, const QString& picture) {
    return formatNumber(leadingNumber(delay) / 1000, picture);
}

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

// The icon of a scroll line, tested in the order the words can be told apart.
int scrollIcon(const QString& trimmed, int previous) {
    static const std::array<int, 8> order = {7, 3, 1, 5, 8, 4, 2, 6};
    for (int code : order)
        if (trimmed.startsWith(words[code]))
            return code;
    return previous;
}

} // namespace

QList<ScriptRow> rebuildRows(const QStringList& lines) {
    QList<ScriptRow> rows;
    rows.reserve(lines.size());
    QString text;
    int icon = 0;
    ColourValue colour = 0;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1StringView("Clear"))) {
            text = QStringLiteral("(Clear The LED)");
            icon = Clear;
        } else if (trimmed.startsWith(QLatin1StringView("Show"))) {
            text = quote + entryPayload(line) + quote;
            icon = Show;
            colour = ParseColour(GetColorParam(line));
        } else if (trimmed.startsWith(QLatin1StringView("Pause"))) {
            text = QStringLiteral("(Delay for ") +
                   delaySeconds(GetDelayParam(line), QStringLiteral("####0.000")) +
                   QStringLiteral(" seconds)");
            icon = Pause;
        } else if (trimmed.startsWith(QLatin1StringView("Scroll")) ||
                   trimmed.startsWith(QLatin1StringView("Over"))) {
            text = quote + GetTextParam(line) + quote;
            if (text.size() == 2)
                text = quote + GetPictureParam(line) + quote;
            text += QStringLiteral(" (Delay=") + GetDelayParam(line) +
                    QStringLiteral(", Start Space=") + GetFrontGapParam(line) +
                    QStringLiteral(", End Space=") + GetEndGapParam(line) + u')';
            icon = scrollIcon(trimmed, icon);
            colour = ParseColour(GetColorParam(line));
        }
        rows.append({text, icon, colour});
    }
    return rows;
}

} // namespace script
