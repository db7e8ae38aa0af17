#pragma once

#include <QList>
#include <QString>

#include <optional>

// The help file "lumetta.hlp": 8-bit text whose first line is
// "Lumetta Help File"; every line that starts with "@" opens a topic and
// names it, the lines up to the next topic are its text.

struct HelpTopic {
    QString title;
    QString text; // lines joined by "\n", without trailing empty lines

    bool operator==(const HelpTopic&) const = default;
};

inline constexpr const char* HelpFileSignature = "Lumetta Help File";

// The topics of a help file's text (CR LF or LF line ends), or nothing when
// the text is not a help file or holds no topic.
std::optional<QList<HelpTopic>> parseHelpFile(const QString& text);
