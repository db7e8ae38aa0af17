/*
 * Replaces and trims text; ReplaceAll works on a copy of its input through ReplaceInPlace, so both
 * share one search loop.
 */
#include "core/Text.h"

void ReplaceInPlace(QString& text, const QString& find, const QString& replacement,
                    int comparison) {
    // An empty text is found at every position, so the loop below could run without end.
    if (find.isEmpty())
        return;
    const Qt::CaseSensitivity cs = comparison == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype from = 0;
    while ((from = text.indexOf(find, from, cs)) >= 0) {
        text.replace(from, find.size(), replacement);
        // Steps over the inserted text: "a" replaced by "aa" turns "aba" into "aabaa" and stops.
        from += replacement.size();
    }
}

QString ReplaceAll(const QString& text, const QString& find, const QString& replacement) {
    QString result = text;
    ReplaceInPlace(result, find, replacement, 1);
    return result;
}

QStringView TrimSpaces(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return text.mid(start, end - start);
}
