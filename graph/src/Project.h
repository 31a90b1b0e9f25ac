#pragma once

#include "support/src/SupportParam.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace graph {

class Model;

// The block after the model records of a project that keeps how each model
// was placed: for each model record in turn, the matrix from loading (64
// bytes), the transform on it (64), then the turn (nine numbers), the place
// and the size that make the transform (three each). An opened project then
// shows and resets them as saved. Readers that do not know the block stop
// before it; without it, the stored matrix is all there is.
inline constexpr char kProjectPoseTag[8] = {'Q', 'X', 'P', 'O', 'S', 'E', '0', '1'};
inline constexpr uint64_t kProjectPoseRecordBytes = 64 + 64 + 36 + 12 + 12;

// One prime tower as a project file keeps it.
struct ProjectTowerInfo {
    bool visible = false;
    int extruder = 0; // a graph::ExtruderType
    float size = 0;
    float baseSize = 0;
    float thickness = 0;
    float x = 0;
    float y = 0;
};

// The information record of a project: the record counts of the file, the
// frame mode and both prime towers, first the right extruder's tower (the
// scene's tower of extruder 2), then the left one's (extruder 1). A new
// record is all zero with both towers hidden.
struct ProjectInfo {
    int dataCount = 0;
    int modelCount = 0;
    int groupCount = 0;
    int frameMode = 0; // a graph::FrameMode
    ProjectTowerInfo rightTower;
    ProjectTowerInfo leftTower;
};

// A whole document as read from a project file, before it enters the scene:
// its models (bound groups first, each model with its supports) and its
// information record.
struct Project {
    std::vector<std::shared_ptr<Model>> models;
    ProjectInfo info;
    // Files older than the first version with prime towers read their towers
    // as all zero: applying such a project hides the scene's towers and keeps
    // their sizes and places rather than shrinking them to nothing.
    bool towersStored = true;
    // The support settings a file carries for the whole scene; the reader
    // works on the task thread and leaves them for applyProject to store.
    bool hasSupportParam = false;
    support::SupportParam supportParam;
    // The file it was read from: the reader runs on the task thread while the
    // window shows the project's name, so applyProject names the project.
    QString path;
};

typedef std::shared_ptr<Project> ProjectPtr;

} // namespace graph
