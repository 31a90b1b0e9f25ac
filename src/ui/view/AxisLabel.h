#pragma once

class QLabel;

// The "X", "Y" or "Z" label of a tool panel's row, in the axis colour the
// 3-D view draws that axis in (red, green, blue).
QLabel* makeAxisLabel(int axis);
