#pragma once

#include <QString>

// The sign's look as the Options tab holds it, each value as its control's
// text: what a project file stores and the applet HTML carries.
struct AppletOptions {
    QString width = QStringLiteral("500");
    QString height = QStringLiteral("100");
    QString ledSpaces = QStringLiteral("1");
    QString spaceWidth = QStringLiteral("5");
    QString ledBackColor = QStringLiteral("192,192,192");
    QString appColor = QStringLiteral("0,0,0");
    QString ledStyle = QStringLiteral("Circles"); // "Circles" or "Squares"
    QString borderColor = QStringLiteral("128,128,128");
    QString outerBorder = QStringLiteral("3");
    QString innerBorder = QStringLiteral("3");
    QString middleBorder = QStringLiteral("3");
    bool border = true;

    bool operator==(const AppletOptions&) const = default;
};
