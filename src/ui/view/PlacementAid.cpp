/*
 * Opens an information box over the main window when the scene reports models or copies that found
 * no room on the plate. The message is filled with the number left off and the total. Both signals
 * are queued, so the modal box opens from the event loop after the emitting edit has returned.
 */
#include "src/ui/view/PlacementAid.h"

#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/TextMgr.h"
#include "src/ui/frame/MsgBox.h"

PlacementAid::PlacementAid() : QObject(nullptr) {
    // Queued: the box comes once the edit that placed the models is over.
    GraphMgr* graph = GraphMgr::instance();
    connect(graph, &GraphMgr::copiesBeyondPlate, this, &PlacementAid::onCopiesBeyondPlate,
            Qt::QueuedConnection);
    connect(graph, &GraphMgr::modelsBeyondPlate, this, &PlacementAid::onModelsBeyondPlate,
            Qt::QueuedConnection);
}

QWidget* PlacementAid::boxParent() const {
    return MainWndAid::instance()->mainWnd;
}

void PlacementAid::onCopiesBeyondPlate(int beyond, int copies) {
    MsgBox::information(boxParent(), TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgCopiesBeyondPlatform).arg(beyond).arg(copies));
}

void PlacementAid::onModelsBeyondPlate(int beyond, int models) {
    MsgBox::information(boxParent(), TextMgr::get(TextId::TitleInformation),
                        TextMgr::get(TextId::MsgModelsBeyondPlatform).arg(beyond).arg(models));
}
