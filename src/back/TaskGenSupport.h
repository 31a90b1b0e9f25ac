#pragma once

#include "src/back/CfgSupport.h"
#include "src/back/ModelTask.h"

#include <atomic>

// Generates supports for models from the user's support settings. The user
// may stop it as a slice: the generation ends at its next progress mark and
// adds nothing.
class TaskGenSupport : public ModelTask {
    Q_OBJECT
public:
    TaskGenSupport();
    void setArgs(const Models& models, const CfgSupport& cfg);

    void abort() override;
    bool canAbort() const override;
    void run() override;

protected:
    int operate() override;
    bool stopped() const override;

private:
    static void updateCall(int percent, void* task);

    CfgSupport m_cfg;
    // The user's stop, kept by the task: the generator forgets a request
    // made before the generation started.
    std::atomic<bool> m_abortRequested{false};
};
