/*
 * Keeps the wait cursor on Qt's override stack; switching off empties the whole stack, including
 * entries that other code pushed.
 */
#include "core/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

void HourglassOn() {
    if (!qGuiApp || HourglassIsOn())
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void HourglassOff() {
    if (!qGuiApp)
        return;
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool HourglassIsOn() {
    return qGuiApp && QGuiApplication::overrideCursor() != nullptr;
}
