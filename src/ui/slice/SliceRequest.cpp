#include "src/ui/slice/SliceRequest.h"

#include "src/back/EngineProfileBuilder.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceSceneFacts.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/slice/SliceStateDlgAid.h"

#include <QDialog>

bool SliceRequest::run(QDialog* dialog, SliceProfile& profile,
                       const SliceMaterialChoice& materials) {
    SliceStateDlgAid* checks = SliceStateDlgAid::instance();
    if (!checks->confirmPrintRangeRaw(dialog, profile)) {
        return false;
    }
    GraphMgr::Models models;
    GraphMgr::instance()->getModelList(models);
    if (!checks->confirmAndAdjustProfile(dialog, profile, models)) {
        return false;
    }

    UiStateMgr* ui = UiStateMgr::instance();
    const DatMachine& machine = *ui->machine();
    // The scene as the questions left it.
    const SliceSceneFacts scene = SliceSceneFacts::fromGraph();
    engine::SliceProfile engine = EngineProfileBuilder::emptyProfile();
    QString reason;
    if (!EngineProfileBuilder::getBaseProfile(engine, machine, scene.frameMode,
                                              PathMgr::instance()->engineDir,
                                              PathMgr::instance()->appTempDir, &reason)) {
        if (dialog) {
            dialog->reject();
        }
        MsgBox::critical(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleWarning),
                         TextMgr::get(TextId::MsgWentWrongSlicing) + QLatin1Char('\n') + reason);
        return false;
    }
    EngineProfileBuilder::getPlatformProfile(engine, profile, machine, scene);
    EngineProfileBuilder::getMaterialProfile(engine, materials);
    EngineProfileBuilder::getPrimeTowerProfile(engine, scene);
    if (!EngineProfileBuilder::convertProfile(profile, engine, machine, scene)) {
        // Ranges sharing a layer would give the slicer steps nobody asked for.
        MsgBox::warning(dialog, TextMgr::get(TextId::TitleWarning),
                        TextMgr::get(TextId::MsgLayerRangesOverlap));
        return false;
    }
    if (!checks->confirmPrintRangeSliced(dialog, profile, engine)) {
        return false;
    }
    return SliceDlgAid::instance()->doSlice(engine, models, ui->uiMode() == UiModeGcode, dialog);
}
