#include "src/ui/slice/SliceRequest.h"

#include "src/back/DatMachine.h"
#include "src/back/EngineProfileBuilder.h"
#include "src/back/GraphMgr.h"
#include "src/back/MainWndAid.h"
#include "src/back/PathMgr.h"
#include "src/back/SliceCheckRules.h"
#include "src/back/SliceMaterialChoice.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceSceneFacts.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/MsgBox.h"
#include "src/ui/slice/SliceDlgAid.h"
#include "src/ui/slice/SliceStateDlgAid.h"

#include <QDialog>

#include <optional>
#include <stdexcept>

namespace {

// The per-layer range lists and the texts that name them in the expert
// dialog: the list's switch, and for the temperature lists the part it heats.
struct RangeListName {
    const char* key;
    TextId name;
    std::optional<TextId> part;
};

const RangeListName kRangeListNames[] = {
    {"layerExtruderTemps0", TextId::SetTemperatureControlList, TextId::SetRightExtruder},
    {"layerExtruderTemps1", TextId::SetTemperatureControlList, TextId::SetLeftExtruder},
    {"layerPlatTemps", TextId::SetTemperatureControlList, TextId::SetPlatform},
    {"layerChamberTemps", TextId::SetTemperatureControlList, TextId::SetChamber},
    {"fillLayerDensitys", TextId::SetInfillDensityControl, std::nullopt},
    {"fanLayerSpeeds0", TextId::SetRightCoolingFanControlList, std::nullopt},
    {"fanLayerSpeeds1", TextId::SetLeftCoolingFanControlList, std::nullopt},
    {"auxFanLayerSpeeds", TextId::SetModelCoolingAuxiliaryFanControlList, std::nullopt},
};

// The engine profile of a slice of the document as it is now, made in the
// steps the slicer's job is made in.
enum class EngineBuild { Made, BaseUnreadable, RangesOverlap };

// Without `materials` their names and densities are left out.
EngineBuild buildEngineProfile(const SliceProfile& profile, const SliceMaterialChoice* materials,
                               const DatMachine& machine, engine::SliceProfile& engine,
                               QString& why) {
    const SliceSceneFacts scene = SliceSceneFacts::fromGraph();
    engine = EngineProfileBuilder::emptyProfile();
    if (!EngineProfileBuilder::getBaseProfile(engine, machine, scene.frameMode,
                                              PathMgr::instance()->engineDir,
                                              PathMgr::instance()->appTempDir, &why)) {
        return EngineBuild::BaseUnreadable;
    }
    EngineProfileBuilder::getPlatformProfile(engine, profile, machine, scene);
    if (materials) {
        EngineProfileBuilder::getMaterialProfile(engine, *materials);
    }
    EngineProfileBuilder::getPrimeTowerProfile(engine, scene);
    if (!EngineProfileBuilder::convertProfile(profile, engine, machine, scene, &why)) {
        return EngineBuild::RangesOverlap;
    }
    return EngineBuild::Made;
}

} // namespace

QString SliceRequest::rangeListName(const QString& key, const DatMachine& machine) {
    for (const RangeListName& row : kRangeListNames) {
        if (key != QLatin1String(row.key)) {
            continue;
        }
        // With one fan the right fan's list is the only one, named plainly.
        TextId name = row.name;
        if (name == TextId::SetRightCoolingFanControlList && !machine.separatedFan) {
            name = TextId::SetCoolingFanControlList;
        }
        QString text = TextMgr::get(name);
        if (row.part) {
            text += QStringLiteral(" - ") + TextMgr::get(*row.part);
        }
        return text;
    }
    return key;
}

bool SliceRequest::engineProfileNow(const SliceProfile& profile, engine::SliceProfile& engine) {
    const DatMachine* machine = UiStateMgr::instance()->machine();
    QString why;
    return machine &&
           buildEngineProfile(profile, nullptr, *machine, engine, why) == EngineBuild::Made;
}

float SliceRequest::towerReach(float towerSize) {
    const auto& now = MainWndAid::instance()->sliceProfileNow;
    SliceProfile profile;
    if (!now || !now(profile)) {
        return 0;
    }
    try {
        engine::SliceProfile engine;
        if (!engineProfileNow(profile, engine)) {
            return 0; // a slice says why
        }
        return SliceCheckRules::towerReach(engine, towerSize);
    } catch (const std::exception&) {
        // A slice would report it; the tower needs no more room than it did.
        return 0;
    }
}

bool SliceRequest::run(QDialog* dialog, SliceProfile& profile,
                       const SliceMaterialChoice& materials) {
    SliceStateDlgAid* checks = SliceStateDlgAid::instance();
    UiStateMgr* ui = UiStateMgr::instance();
    const DatMachine& machine = *ui->machine();
    // Models the slicer program will refuse are told so first, with its
    // reasons: no question below offers a slice that can only fail. A
    // profile that cannot be made here is reported where it is made below.
    try {
        engine::SliceProfile early;
        QString why;
        if (buildEngineProfile(profile, &materials, machine, early, why) == EngineBuild::Made &&
            !checks->confirmModelsFitMachine(dialog, early)) {
            return false;
        }
    } catch (const std::exception&) {
        // Made again below, where its failure is reported.
    }
    if (!checks->confirmPrintRangeRaw(dialog, profile)) {
        return false;
    }
    GraphMgr::Models models;
    GraphMgr::instance()->getModelList(models);
    if (!checks->confirmAndAdjustProfile(dialog, profile, models)) {
        return false;
    }

    // The profile and the scene as the questions left them.
    engine::SliceProfile engine;
    QString why;
    switch (buildEngineProfile(profile, &materials, machine, engine, why)) {
    case EngineBuild::BaseUnreadable:
        // Closed as a refusal, not as the user's close: the rows keep their
        // edits and nothing is asked about them.
        if (dialog) {
            dialog->done(QDialog::Rejected);
        }
        MsgBox::critical(MainWndAid::instance()->mainWnd, TextMgr::get(TextId::TitleWarning),
                         TextMgr::get(TextId::MsgWentWrongSlicing) + QLatin1Char('\n') +
                             TextMgr::get(TextId::MsgFailureReason).arg(why));
        return false;
    case EngineBuild::RangesOverlap:
        // Ranges sharing a layer would give the slicer steps nobody asked for.
        MsgBox::warning(
            dialog, TextMgr::get(TextId::TitleWarning),
            TextMgr::get(TextId::MsgLayerRangesOverlap).arg(rangeListName(why, machine)));
        return false;
    case EngineBuild::Made:
        break;
    }
    // A raft, a frame mode or an extruder chosen above may move the plate.
    if (!checks->confirmModelsFitMachine(dialog, engine) ||
        !checks->confirmPrintRangeSliced(dialog, profile, engine)) {
        return false;
    }
    return SliceDlgAid::instance()->doSlice(engine, models, ui->uiMode() == UiModeGcode, dialog);
}
