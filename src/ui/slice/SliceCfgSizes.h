#pragma once

// The default column width of the per-layer list tables for a font size
// index (0, 1, 2); any other index is taken as the largest.
inline int sliceCfgColumnWidth(int fontSize) {
    return fontSize == 0 ? 115 : fontSize == 1 ? 130 : 160;
}
