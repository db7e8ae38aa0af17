#pragma once

#include <QRectF>

#include <array>
#include <cstdint>

// The picture being edited, indexed [column, row], each from 0 to 16. -1 is a
// lit LED, 0 a dark one. Only columns and rows 0 to 15 are drawn, edited,
// cleared and stored; column 16 holds a seventeenth column line of a loaded
// entry and is never read, row 16 is never used.
struct PicGrid {
    static constexpr int Size = 17;
    static constexpr int Edited = 16;
    static constexpr std::int16_t Lit = -1;
    static constexpr std::int16_t Dark = 0;

    static constexpr bool contains(int column, int row) {
        return column >= 0 && column < Size && row >= 0 && row < Size;
    }
    std::int16_t at(int column, int row) const {
        return contains(column, row) ? cells[column][row] : Dark;
    }
    bool lit(int column, int row) const { return at(column, row) != Dark; }
    // A cell outside the grid stores nothing.
    void set(int column, int row, std::int16_t value) {
        if (contains(column, row))
            cells[column][row] = value;
    }

    std::array<std::array<std::int16_t, Size>, Size> cells{};
};

// The filled part of cell [column, row] in grid units. The cell's grid lines
// lie at column - 0.1 and column + 0.9, row - 0.1 and row + 0.9; the fill
// keeps clear of them and of the thin strip right of the line before it,
// except in the middle columns 8 and 9, whose fill starts at that line.
inline QRectF pictureCellRect(int column, int row) {
    const double left = (column == 8 || column == 9) ? column - 0.1 : column;
    return QRectF(QPointF(left, row), QPointF(column + 0.9, row + 0.9));
}
