/*
 * Maps a tile's zero-based index to its one-based grid cell and back, sizes the table for a tile
 * count, and finds a free gallery file name by asking the caller's `taken` predicate.
 */
#include "src/ui/dialogs/ModelGalleryRules.h"

#include <QFileInfo>

namespace ModelGalleryRules {

Cell cellOf(int index) {
    return {index / kColumns + 1, index % kColumns + 1};
}

int indexOf(const Cell& cell) {
    if (cell.row < 1 || cell.column < 1 || cell.column > kColumns) {
        return -1;
    }
    return (cell.row - 1) * kColumns + cell.column - 1;
}

int rowsFor(int tiles) {
    // For 5 tiles: 1 + (5 + 3) / 4 = 3 rows, which is the margin row plus two tile rows. No tiles
    // still gives the margin row, 1.
    return 1 + (tiles + kColumns - 1) / kColumns;
}

int tableHeight(int rows) {
    // For 3 rows: 10 + 2 * 180 + 10 = 380, since the margin row adds no tile height.
    return kMargin + (rows - 1) * kTileSize + kMargin;
}

QString galleryName(const QString& fileName, const std::function<bool(const QString&)>& taken) {
    if (!taken(fileName)) {
        return fileName;
    }
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    // The loop ends only when `taken` says no. For a taken "a.png" it tries "a-1.png", then
    // "a-2.png", and so on.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
        if (!taken(name)) {
            return name;
        }
    }
}

} // namespace ModelGalleryRules
