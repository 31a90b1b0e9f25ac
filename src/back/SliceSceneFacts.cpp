/*
 * Fills two plain scene records from the graph facade singleton, reading afresh on each call.
 * SliceSceneFacts copies the frame mode, the sides in use, the support settings and the
 * prime-tower placements and sizes. SliceFitBoxes collects one box per model and one per model's
 * supports. Neither keeps anything between calls.
 */
#include "src/back/SliceSceneFacts.h"

#include "graph/src/Model.h"
#include "graph/src/PrimeTowerParam.h"
#include "graph/src/PublicFunc.h"
#include "src/back/GraphMgr.h"

namespace {

// Copies the box corner by corner into the slicer's own type, min corner first, then max.
qxslicer::FitBox fitBox(const qxmesh::AABB& box) {
    return qxslicer::FitBox{{box.min.x, box.min.y, box.min.z}, {box.max.x, box.max.y, box.max.z}};
}

// A box with min above max on any axis counts as empty and is left out of the lists.
bool isBox(const qxmesh::AABB& box) {
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

} // namespace

SliceSceneFacts SliceSceneFacts::fromGraph() {
    GraphMgr* g = GraphMgr::instance();
    SliceSceneFacts f;
    f.frameMode = static_cast<int>(g->getFrameMode());
    g->getExtruderUsed(f.usedRight, f.usedLeft);
    g->getModelExtruderUsed(f.modelRight, f.modelLeft);
    f.supportCnt = g->getModelSupportCnt();
    f.supportType = g->getCurrentSupportType();
    f.primeTowerCnt = g->getPrimeTowerCnt();
    f.doublePrimeTower = g->isDoublePrimeTower();
    // One entry for each graph::ExtruderType from 0 to 2. `visible` takes what
    // getPrimeTowerPosition returns, while size, base and wall are filled whether or not the tower
    // is shown.
    for (int type = 0; type < 3; ++type) {
        Tower& t = f.towers[type];
        const auto et = static_cast<graph::ExtruderType>(type);
        t.visible = g->getPrimeTowerPosition(et, t.x, t.y);
        graph::PrimeTowerParam param;
        g->getPrimeTowerParam(et, param);
        t.size = param.size;
        t.baseSize = param.baseSize;
        t.wall = param.thickness;
    }
    return f;
}

SliceFitBoxes SliceFitBoxes::fromGraph() {
    GraphMgr::Models models;
    GraphMgr::instance()->getModelList(models);
    SliceFitBoxes boxes;
    // allModels yields each member of a group one by one, so a group adds its members' boxes.
    for (const auto& model : graph::PublicFunc::allModels(models)) {
        if (isBox(model->aabb())) {
            boxes.models.push_back(fitBox(model->aabb()));
        }
        if (isBox(model->supportAABB())) {
            boxes.supports.push_back(fitBox(model->supportAABB()));
        }
    }
    return boxes;
}
