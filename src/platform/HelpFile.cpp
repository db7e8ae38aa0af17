/*
 * Splits help text into topics in one pass. Lines gather in a body list until the next "@" line or
 * the end, when finish() trims them and stores them in the topic opened last.
 */
#include "platform/HelpFile.h"

#include <QStringList>

namespace {
void finish(QList<HelpTopic>& topics, QStringList& lines) {
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && lines.constFirst().trimmed().isEmpty())
        lines.removeFirst();
    if (!topics.isEmpty())
        topics.last().text = lines.join(u'\n');
    lines.clear();
}
} // namespace

std::optional<QList<HelpTopic>> parseHelpFile(const QString& text) {
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = normalised.split(u'\n');
    if (lines.isEmpty() || lines.constFirst().trimmed() != QLatin1String(HelpFileSignature))
        return std::nullopt;
    QList<HelpTopic> topics;
    QStringList body;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(u'@')) {
            // The gathered body belongs to the previous topic, so it is stored before the new one
            // becomes the last.
            finish(topics, body);
            topics.append({line.mid(1).trimmed(), {}});
        } else if (!topics.isEmpty()) {
            // Lines between the signature and the first topic are dropped.
            body.append(line);
        }
    }
    finish(topics, body);
    if (topics.isEmpty())
        return std::nullopt;
    return topics;
}
