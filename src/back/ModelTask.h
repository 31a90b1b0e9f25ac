#pragma once

#include "src/back/TaskBase.h"

#include <memory>
#include <vector>

namespace graph {
class Model;
}

// A task that changes models through one worker-side operation of the graph
// facade (cut, split, repair, supports): it reads the given models under a
// document lease, reports a failure with its own code and text (with the
// out-of-memory advice when the graph library ran out of memory) and never
// keeps the models after a run. The result enters the document through the
// facade's queued result slot as one undoable command.
class ModelTask : public TaskBase {
    Q_OBJECT
public:
    using Models = std::vector<std::shared_ptr<graph::Model>>;

    ModelTask(TaskError::Code code, TextId errorText, TextId description, bool blocksNewProj);
    ~ModelTask() override;

    bool holdsModels() const { return !m_models.empty(); }

    bool blocksNewProj() const override;
    QString description() const override;
    void run() override;

    // Reports the percent with the task's description.
    static void updateCall(int percent, void* task);

protected:
    // The facade's operation over m_models; its result.
    virtual int operate() = 0;
    // Whether the user stopped the run: its failure is then told as an
    // abort, not as an error. Default: never.
    virtual bool stopped() const;

    Models m_models;

private:
    TaskError::Code m_code;
    TextId m_errorText;
    TextId m_description;
    bool m_blocksNewProj;
};
