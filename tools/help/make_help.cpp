// Turns the help text (UTF-8, any line ends) into the program's help file:
// 8-bit text with CR LF line ends, checked to read back as help topics.

#include "core/TextFile.h"
#include "platform/HelpFile.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help SOURCE.txt lumetta.hlp\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_help: cannot read %s\n", argv[1]);
        return 1;
    }
    QString text = QString::fromUtf8(in.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar c : text) {
        if (c.unicode() > 255) {
            std::fprintf(stderr, "make_help: %s holds a character 8-bit text cannot carry\n",
                         argv[1]);
            return 1;
        }
    }
    text.replace(u'\n', QStringLiteral("\r\n"));
    const auto topics = parseHelpFile(text);
    if (!topics) {
        std::fprintf(stderr, "make_help: %s is not help text (signature line, then topics)\n",
                     argv[1]);
        return 1;
    }
    if (!writeTextFileAtomic(target, text)) {
        std::fprintf(stderr, "make_help: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
