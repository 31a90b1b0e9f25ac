#pragma once

#include "src/back/ModelTask.h"

// Cuts the picked models at the cut plane.
class TaskCut : public ModelTask {
    Q_OBJECT
public:
    TaskCut();
    // `keepPos` keeps the parts where they are instead of moving them apart.
    void setArgs(const Models& models, bool keepPos);

protected:
    int operate() override;

private:
    bool m_keepPos = false;
};
