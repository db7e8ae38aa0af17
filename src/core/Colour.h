#pragma once

#include <QColor>
#include <QString>

// A colour value as the settings, script lines and projects store it:
// red + green * 256 + blue * 65536.
using ColourValue = qint32;

// Trims the spaces around the caller's text in place, then reads red from its
// first three characters, green from characters 5 to 7 and blue from its last
// three, each by the leading-number rule (0 where none leads). Only the padded
// form "RRR,GGG,BBB" reads exactly: "0,0,255" gives blue 255 and green 255.
ColourValue ParseColour(QString& colourText);
ColourValue ParseColour(const QString& colourText);

// The colour text of a script line: three zero-padded fields, "255,000,000".
// Negative values divide rounding down, so every field stays within 0..255.
QString PaddedColourText(ColourValue value);

// Unpadded "r,g,b", as the colour dialogs write it into the option boxes.
QString PlainColourText(ColourValue value);

// Every comma-separated field of a colour text padded to three digits.
QString PadColourFields(const QString& colourText);

QColor toQColor(ColourValue value);
ColourValue fromQColor(const QColor& colour);
