// Cells and rectangles of the screen, rows and columns counted from 1.
#pragma once

namespace orbitry::kit {

// One cell: a row and a column.
struct Point {
    int row;
    int col;
    friend bool operator==(const Point&, const Point&) = default;
};

// The rows top to bottom and the columns left to right, both ends included.
// A window is given by the rectangle of its inside; its frame stands one
// cell outside it.
struct Rect {
    int top;
    int left;
    int bottom;
    int right;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool contains(Point p) const {
        return p.row >= top && p.row <= bottom && p.col >= left && p.col <= right;
    }
    // The rectangle one cell larger on every side: a window's inside with its frame.
    Rect framed() const { return {top - 1, left - 1, bottom + 1, right + 1}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace orbitry::kit
