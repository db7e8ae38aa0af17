/*
 * Turns the options into the applet tag, wraps that HTML in a preview page, and names and clears
 * away such pages. One name pattern ties the page functions together: previewPageName writes it,
 * isPreviewPageName tests it, and deletePreviewPages removes a file only when that test passes.
 * The text builders touch no files; writing the page is left to the caller.
 */
#include "output/AppletHtml.h"

#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTime>

namespace {
const QString crLf = QStringLiteral("\r\n");

QString param(const char* name, const QString& value) {
    // Both texts go in through one arg call, so a "%1" or "%2" inside the value is not taken for a
    // placeholder. Escaping turns a quote into "&quot;", which keeps it from ending the attribute
    // early.
    return QStringLiteral("<PARAM NAME=\"%1\" VALUE=\"%2\">")
        .arg(QString::fromLatin1(name), value.toHtmlEscaped());
}
} // namespace

QString appletHtml(const AppletOptions& o, const QString& scriptFile) {
    const QStringList lines = {
        QStringLiteral("<APPLET CODE=\"Lumetta.class\" WIDTH=\"%1\" HEIGHT=\"%2\">")
            .arg(o.width.toHtmlEscaped(), o.height.toHtmlEscaped()),
        param("script", scriptFile),
        param("fontfile", QStringLiteral("font.fnt")),
        param("ledspaces", o.ledSpaces),
        param("spacewidth", o.spaceWidth),
        param("backcolor", o.ledBackColor),
        param("appcolor", o.appColor),
        param("ledstyle", o.ledStyle),
        param("border", o.border ? QStringLiteral("Yes") : QStringLiteral("No")),
        param("bordercolor", o.borderColor),
        param("outerborder", o.outerBorder),
        param("innerborder", o.innerBorder),
        param("middleborder", o.middleBorder),
        QStringLiteral("</APPLET>"),
    };
    return lines.join(crLf);
}

QString previewPageText(const QString& html) {
    const QStringList lines = {
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>Lumetta Preview</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<CENTER>"),
        html,
        QStringLiteral("</CENTER>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    return lines.join(crLf) + crLf;
}

QString previewPageName(const QTime& time) {
    return QStringLiteral("led") + time.toString(QStringLiteral("hhmmss")) + QStringLiteral(".htm");
}

bool isPreviewPageName(const QString& name) {
    // 3 + 6 + 4 characters make 13; testing the size first also keeps the indexes 3 to 8 below in
    // range.
    if (name.size() != 13 || !name.startsWith(QStringLiteral("led")) ||
        !name.endsWith(QStringLiteral(".htm")))
        return false;
    for (qsizetype i = 3; i < 9; ++i)
        if (name[i] < u'0' || name[i] > u'9')
            return false;
    return true;
}

int deletePreviewPages(const QString& directory) {
    int deleted = 0;
    // The wildcard alone is too wide, as "ledger.htm" matches it too; the name test in the loop
    // spares such files.
    const QStringList names =
        QDir(directory).entryList({QStringLiteral("led*.htm")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (isPreviewPageName(name) && QFile::remove(AddPath(directory, name)))
            ++deleted;
    return deleted;
}
