#pragma once

#include "support/BoxScript.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct DatMachine;
class QAbstractButton;
class GraphMgr;
namespace graph {
class Model;
}

namespace slicetest {

// The graph facade as the 3-D view makes it, with the task thread running
// and, the first time, the machine records of the tests added to the data:
//   901 two extruders, one at a time, nozzle limit 250 °C;
//   902 as 901 with 30 mm between the nozzles;
//   903 two independent extruders (duplicate and mirror printing);
//   5 as the shipped machine 34, but its jobs are X3G.
// Made before anything else reads a machine record.
GraphMgr* facade();

// A new, empty project on the given machine in model editing.
void freshDocument(int machineId);

// Loads the files into the document through a load task and waits until
// they are in; the models of the document afterwards.
std::vector<std::shared_ptr<graph::Model>> load(const QStringList& files);

// Writes a cube STL of `size` mm into `dir` under `name`; its path.
QString cube(const QString& dir, const QString& name, float size);

// Places one wiping tower of `size`, `baseSize` and `thickness` mm at the
// first point of a 400 x 300 view, row by row, where the plate has room for
// it beside the models; false when it finds none. Its centre goes to x, y.
bool placeTower(float size, float baseSize, float thickness, float& x, float& y);

// Clicks a slicing dialog's Slice button (the caller's script answers the
// boxes) and waits for a slice it started to end and its result to be
// handled; false when the task thread stays busy.
bool pressSlice(QAbstractButton* slice);

// Steps that click the named buttons, one box after another; a few more
// close any box beyond them, so that it is recorded instead of waiting.
std::vector<BoxScript::Step> answers(const QStringList& buttons);
// The texts of the boxes seen, in order.
QStringList texts(const BoxScript& script);

} // namespace slicetest
