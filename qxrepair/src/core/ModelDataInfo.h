#pragma once

#include "qxrepair/src/core/Matrix4.h"

namespace qxrepair {

class ModelData;

// A model's data together with the transform that places it.
struct ModelDataInfo {
    ModelData* data = nullptr;
    Matrix4 matrix;
};

} // namespace qxrepair
