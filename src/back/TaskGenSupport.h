#pragma once

#include "src/back/CfgSupport.h"
#include "src/back/ModelTask.h"

// Generates supports for models from the user's support settings.
class TaskGenSupport : public ModelTask {
    Q_OBJECT
public:
    TaskGenSupport();
    void setArgs(const Models& models, const CfgSupport& cfg);

protected:
    int operate() override;

private:
    CfgSupport m_cfg;
};
