#pragma once

#include "src/back/ModelTask.h"

// Splits models into their separate shells.
class TaskSplitModel : public ModelTask {
    Q_OBJECT
public:
    TaskSplitModel();
    void setArgs(const Models& models);

protected:
    int operate() override;
};
