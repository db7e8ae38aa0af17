#pragma once

#include "pictures/PicGrid.h"

#include <QList>
#include <QString>

// A picture entry of the library: CR LF, the name line, the width line (the
// number of column lines), then one line of four hexadecimal digits per
// column, leftmost first. In a column line bit r of the 16-bit value is row r,
// row 0 being the top row; the first digit holds rows 15 to 12.

// The first column holding a lit cell, 16 when none does.
int FirstUsedColumn(const PicGrid& grid);
// The last column holding a lit cell, -1 when none does.
int LastUsedColumn(const PicGrid& grid);

// The entry text of the grid under the name, which is taken as it is. Only
// the columns from the first to the last lit one are stored, so an empty grid
// gives the width -16 and no column line.
QString EncodePicture(const PicGrid& grid, const QString& name);

// The sum of the characters' hexadecimal values: "0" to "9", "A" to "F" and
// "a" to "f" count as the digits they are, any other character as 0.
int HexDigitValue(QStringView text);

// The rows a column line lights, in the order they are lit: the first four
// characters are read, a missing or unknown character lights nothing.
QList<int> PictureColumnRows(QStringView columnLine);
