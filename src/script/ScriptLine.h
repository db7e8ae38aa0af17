#pragma once

#include "core/Colour.h"

#include <QList>
#include <QString>
#include <QStringList>

// The applet's script grammar: one line per script entry, a function word and
// then the fields its function takes ("delay=", "frontGap=", "endGap=",
// "color=", and last "text=" or "picture="). Each function has a code, which
// is also its button on the control pad and its icon in the script list.

namespace script {

enum FunctionCode : int {
    NoFunction = 0,
    ScrollUp = 1,
    OverScrollUp,
    ScrollRight,
    OverScrollRight,
    ScrollDown,
    OverScrollDown,
    ScrollLeft,
    OverScrollLeft,
    Pause,
    Show,
    Clear,
    FirstFunction = ScrollUp,
    LastFunction = Clear,
};

constexpr bool isScrollFunction(int code) {
    return code >= ScrollUp && code <= OverScrollLeft;
}

constexpr bool isFunction(int code) {
    return code >= FirstFunction && code <= LastFunction;
}

// The function word of a code, empty for any code outside the functions.
QString functionWord(int code);
// The code of an exact, case-sensitive function word; 0 for any other text.
int functionCode(const QString& word);

// The prefix of a picture reference as the parameter panel holds it.
inline const QString PictureTag = QStringLiteral("[Picture]");
// The tag and a space, as the box shows it before a picture's name.
inline const QString PictureReference = PictureTag + u' ';

// The line of function code `code` with these values, or an empty string for
// a code that writes no line. Line breaks are removed from every value, since
// the script file holds one line per entry; delay and gaps are then trimmed.
QString buildLine(int code, ColourValue colour, const QString& delay, const QString& frontGap,
                  const QString& endGap, const QString& text);

// The field readers. Keys are found anywhere in the line, case-sensitively.
QString GetDelayParam(const QString& line);    // "0" when absent
QString GetFrontGapParam(const QString& line); // "" when absent
QString GetEndGapParam(const QString& line);   // "" when absent
QString GetColorParam(const QString& line);    // with its trailing space; "0,0,0" when absent
QString GetTextParam(const QString& line);     // "" when absent
QString GetPictureParam(const QString& line);  // "[Picture] " + name; "" when absent

// "Clear" for a line starting so, else the first word with its space ("" when
// the line has no space).
QString GetScriptCommand(const QString& line);
// The function code named by the line's first word; 0 when it names none.
int functionCodeOfLine(const QString& line);

// The text of an entry or its picture reference: the text field, or the
// picture field when the text is empty.
QString entryPayload(const QString& line);

// The delay in seconds of a Pause entry text: the delay's leading number / 1000
// in the given format picture, with the locale's decimal separator.
QString delaySeconds(const QString& delay, const QString& picture);

// The entry text of an entry added from the panel (also used when an existing
// entry is pasted or moved): the texts are taken as they are.
QString addedEntryText(int code, const QString& text, const QString& delay,
                       const QString& startSpace, const QString& endSpace);

// One visible row of the script list.
struct ScriptRow {
    QString text;
    int icon = 0; // function code; 0 shows no icon
    ColourValue colour = 0;
    bool operator==(const ScriptRow&) const = default;
};

// The rows that rebuild the visible list from script lines after Open. Lines
// that name no known function repeat the row before them, so every line gets
// its row. Only the running values are worked out at once; a row's text and
// colour are read from its line when asked for, so a long script is classified
// at the cost of a few comparisons per line.
class RebuiltRows {
public:
    explicit RebuiltRows(const QStringList& lines);

    qsizetype size() const { return m_entries.size(); }
    QString text(qsizetype row) const;
    int icon(qsizetype row) const { return m_entries[row].icon; }
    ColourValue colour(qsizetype row) const;
    ScriptRow row(qsizetype row) const { return {text(row), icon(row), colour(row)}; }

private:
    struct Entry {
        qint32 textLine;   // the line the row's text comes from, -1 for none
        qint32 colourLine; // the line the row's colour comes from, -1 for none
        qint32 icon;
    };
    QStringList m_lines;
    QList<Entry> m_entries;
};

// Every row of RebuiltRows, made at once.
QList<ScriptRow> rebuildRows(const QStringList& lines);

} // namespace script
