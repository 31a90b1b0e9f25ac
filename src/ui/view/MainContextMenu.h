#pragma once

#include "src/back/TaskSplitModel.h"
#include "src/ui/view/ContextMenuRules.h"

#include <QMenu>

#include <array>
#include <memory>
#include <vector>

class QAction;

namespace graph {
class Model;
typedef std::vector<std::shared_ptr<Model>> ModelPtrs;
} // namespace graph

// The 3-D view's right-click menu for models in model editing: centre,
// delete, copy, select all, the extruder choice, clear the plate, bind,
// unbind, align and split. The entries' enabled states are read from the
// document each time the menu opens; the commands go to the graph facade,
// the split to the task thread. GUI thread only.
class MainContextMenu : public QMenu {
    Q_OBJECT
public:
    explicit MainContextMenu(QWidget* parent);

    QAction* action(ctxmenu::ModelEntry entry) const { return m_actions[entry]; }

    // The document's answers to the enable rules, now.
    static ctxmenu::SceneFacts readFacts();
    // Picked models on the left and on the right extruder alike.
    static bool hasPickedDualModel();

    // Reused for every split; made before the program's entry.
    static TaskSplitModel s_taskSplitModel;

public slots:
    // A split has been applied: the parts get the plate arranged again; a
    // split without parts is told.
    void onModelSplited(graph::ModelPtrs desModels, graph::ModelPtrs srcModels);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void translate();
    void run(ctxmenu::ModelEntry entry);
    void runNow(ctxmenu::ModelEntry entry);
    void startSplit();
    QWidget* boxParent() const;

    std::array<QAction*, ctxmenu::ModelEntryCount> m_actions{};
};
