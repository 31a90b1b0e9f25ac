#pragma once

#include "src/back/ModelTask.h"

// Repairs the meshes of models with mesh errors.
class TaskRepairModel : public ModelTask {
    Q_OBJECT
public:
    TaskRepairModel();
    void setModelList(const Models& models);

protected:
    int operate() override;
};
