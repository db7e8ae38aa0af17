#pragma once

#include <QImage>

class QWidget;

// What a shown window shows at this moment, as its screen holds it, and what
// a fresh paint of the whole window gives; both opaque, so that a part left
// unrepainted shows as a difference between the two.
QImage shownOnScreen(const QWidget& window);
QImage freshPaint(QWidget& window);
