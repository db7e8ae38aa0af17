/*
 * Captures a window as the screen holds it or as newly painted, both in RGB32 so the two images
 * compare directly.
 */
#include "support/Painted.h"

#include <QPixmap>
#include <QScreen>
#include <QWidget>

QImage shownOnScreen(const QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage freshPaint(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
