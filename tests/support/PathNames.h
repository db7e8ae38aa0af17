#pragma once

#include <QList>
#include <QString>

// Names that users on this platform give their directories and files (the
// file system keeps them as UTF-8), one kind each.
struct PathName {
    const char* kind;
    QString name;
};

inline const QList<PathName> pathNames = {
    {"Ascii", QStringLiteral("site")},       {"Latin1", QStringLiteral("caf\u00e9 \u00fcber")},
    {"Cjk", QStringLiteral("\u7f51\u7ad9")}, {"Emoji", QStringLiteral("\u263a\U0001F600")},
    {"Space", QStringLiteral("my site")},
};
