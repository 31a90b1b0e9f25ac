#pragma once

#include <QString>

namespace engine {

enum QXModelType { QXModelType_Model = 0, QXModelType_Support = 1, QXModelType_Slc = 2 };

// One temporary model file of a job, as the slicer program is told of it.
struct QXModel {
    QString path;
    int type = QXModelType_Model; // a QXModelType
    int extruder = 0;             // 0 right, 1 left
    int sequence = 0;             // print group: the model's place in sequential jobs
};

} // namespace engine
