#pragma once

#include <QString>

#include <functional>

// The model gallery's arithmetic: where the n-th tile stands in the grid, how
// high the grid is, and the name a file added to the gallery is kept under.
namespace ModelGalleryRules {

// Four tiles a row; row 0 and column 0 are margins.
constexpr int kColumns = 4;
constexpr int kTileSize = 180;
constexpr int kMargin = 10;
// The thumbnail kept beside each model file.
constexpr int kThumbSize = 120;

struct Cell {
    int row;
    int column;
    bool operator==(const Cell& o) const { return row == o.row && column == o.column; }
};

// The cell of the n-th tile, counting from 0: rows from 1, columns 1 to 4.
Cell cellOf(int index);
// The tile's index of a cell, or -1 for a margin or a cell outside the grid.
int indexOf(const Cell& cell);
// The rows (margin row included) that hold `tiles` tiles.
int rowsFor(int tiles);
// The table's fixed height for that many rows (margin row included).
int tableHeight(int rows);

// The name the file is kept under in the gallery: its own file name while
// that is free, else "<base>-<n>.<suffix>" with the first free n from 1.
QString galleryName(const QString& fileName, const std::function<bool(const QString&)>& taken);

} // namespace ModelGalleryRules
