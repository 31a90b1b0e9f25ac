#include "src/back/SliceSceneFacts.h"

#include "graph/src/PrimeTowerParam.h"
#include "src/back/GraphMgr.h"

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
