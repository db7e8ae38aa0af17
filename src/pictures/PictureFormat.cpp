/*
 * Turns a grid into the text of a library entry, and a column line of such text back into row
 * numbers. EncodePicture drops the unlit columns at both edges and writes each column between them
 * as four hex digits. PictureColumnRows reverses one such line, so the two must keep the same bit
 * order.
 */
#include "pictures/PictureFormat.h"

namespace {
constexpr QStringView CrLf = u"\r\n";

bool columnUsed(const PicGrid& grid, int column) {
    for (int row = 0; row < PicGrid::Edited; ++row)
        if (grid.lit(column, row))
            return true;
    return false;
}
} // namespace

// With no cell lit this gives Edited and LastUsedColumn gives -1, so a loop from first to last
// never runs.
int FirstUsedColumn(const PicGrid& grid) {
    for (int column = 0; column < PicGrid::Edited; ++column)
        if (columnUsed(grid, column))
            return column;
    return PicGrid::Edited;
}

int LastUsedColumn(const PicGrid& grid) {
    for (int column = PicGrid::Edited - 1; column >= 0; --column)
        if (columnUsed(grid, column))
            return column;
    return -1;
}

QString EncodePicture(const PicGrid& grid, const QString& name) {
    const int first = FirstUsedColumn(grid);
    const int last = LastUsedColumn(grid);
    QString entry;
    entry.reserve(name.size() + 16 + 6 * PicGrid::Edited);
    entry += CrLf;
    entry += name;
    entry += CrLf;
    entry += QString::number(last - first + 1);
    entry += CrLf;
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    for (int column = first; column <= last; ++column) {
        for (int d = 0; d < 4; ++d) {
            int value = 0;
            // Row 15 is the first digit's high bit: rows 15 and 12 alone give 8 + 1, hence "9000".
            for (int k = 0; k < 4; ++k)
                if (grid.lit(column, 15 - 4 * d - k))
                    value += 8 >> k;
            entry += QChar(digits[value]);
        }
        entry += CrLf;
    }
    return entry;
}

// Digits are summed without place value, so "1F" gives 16; other characters add nothing.
int HexDigitValue(QStringView text) {
    int sum = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c >= u'0' && c <= u'9')
            sum += c - u'0';
        else if (c >= u'A' && c <= u'F')
            sum += c - u'A' + 10;
        else if (c >= u'a' && c <= u'f')
            sum += c - u'a' + 10;
    }
    return sum;
}

QList<int> PictureColumnRows(QStringView columnLine) {
    QList<int> rows;
    // Characters after the fourth, such as a closing CR, are ignored; "0001" yields row 0.
    for (int i = 0; i < 4 && i < columnLine.size(); ++i) {
        const int value = HexDigitValue(columnLine.mid(i, 1));
        for (int k = 0; k < 4; ++k)
            if (value & (8 >> k))
                rows.append(15 - (4 * i + k));
    }
    return rows;
}
