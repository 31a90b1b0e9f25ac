/*
 * Runs after each project load that has supports and reads the project's support type from the
 * scene. A pillar type only brings up an information box. Any other type is written to the support
 * settings as line or tree and saved.
 */
#include "src/ui/dialogs/UiStateAid.h"

#include "src/back/ConfigMgr.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/MsgBox.h"

namespace {

// support::SupportType
constexpr int kTreeSupport = 0;
constexpr int kLineSupport = 1;
constexpr int kPillarSupport = 2;

} // namespace

UiStateAid::UiStateAid(QObject* parent) : QObject(parent) {
    connect(GraphMgr::instance(), &GraphMgr::projLoaded, this, &UiStateAid::onProjLoaded);
}

void UiStateAid::onProjLoaded() {
    GraphMgr* graph = GraphMgr::instance();
    if (graph->getModelSupportCnt() == 0) {
        return;
    }
    const int type = graph->getCurrentSupportType();
    if (type == kPillarSupport) {
        MsgBox::information(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleInformation),
                            TextMgr::get(TextId::MsgVarrowNotSupported));
        return;
    }
    // Any type other than line, unknown values included, is stored as tree.
    ConfigMgr::instance()->supportCfg.type = type == kLineSupport ? kLineSupport : kTreeSupport;
    ConfigMgr::syncSupport();
}
