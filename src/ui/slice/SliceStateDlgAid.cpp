/*
 * Holds the questions and warnings asked before a slice. Each confirm method returns false when
 * the user declines or a warning blocks the slice, and true to go on; some change the scene or the
 * profile after a yes. Scene facts are read again from GraphMgr at each step, so changes made
 * earlier (frame mode, removed towers, models moved to one extruder) are seen by later checks.
 * confirmAndAdjustProfile runs a fixed order of checks: frame mode, extruder use, prime tower,
 * top/bottom thickness, vase with supports, wall suggestion, raft or brim, temperature, and
 * finally the sequential-print checks.
 */
#include "src/ui/slice/SliceStateDlgAid.h"

#include "src/back/DatMachine.h"
#include "src/back/GraphMgr.h"
#include "src/back/SliceCheckRules.h"
#include "src/back/SliceFitText.h"
#include "src/back/SliceProfile.h"
#include "src/back/SliceSceneFacts.h"
#include "src/back/TextMgr.h"
#include "src/back/UiStateMgr.h"
#include "src/ui/frame/MsgBox.h"

#include <QMessageBox>
#include <QVector3D>

namespace {

// Only Yes counts; any other answer is taken as no.
bool ask(QWidget* parent, const QString& text) {
    return MsgBox::question(parent, TextMgr::get(TextId::TitleInformation), text) ==
           QMessageBox::Yes;
}

bool askId(QWidget* parent, TextId id) {
    return ask(parent, TextMgr::get(id));
}

// The three-button question about a raft or a brim: 0 raft, 1 brim, else none.
int askRaftOrBrim(QWidget* parent, TextId id) {
    return MsgBox::question(parent, TextMgr::get(TextId::TitleInformation), TextMgr::get(id),
                            TextMgr::get(TextId::ToolAddRaft), TextMgr::get(TextId::ToolAddBrim),
                            TextMgr::get(TextId::ToolIgnore));
}

void warn(QWidget* parent, TextId id) {
    MsgBox::warning(parent, TextMgr::get(TextId::TitleWarning), TextMgr::get(id));
}

} // namespace

// Dereferenced without a check, so every check here needs UiStateMgr to hold a machine.
const DatMachine& SliceStateDlgAid::machine() {
    return *UiStateMgr::instance()->machine();
}

// Scales of 1 on each axis and a growth of dx along x only, passed in the same order
// confirmPrintRangeSliced uses for the sliced scales and growths.
bool SliceStateDlgAid::rawModelFit(float dx) {
    return GraphMgr::instance()->isModelInFrame(1, 1, 1, dx, 0, 0);
}

bool SliceStateDlgAid::rawSupportFit(float dx) {
    return GraphMgr::instance()->isSupportInFrame(1, 1, 1, dx, 0, 0);
}

QString SliceStateDlgAid::withXRange(const QString& text, const SliceProfile& profile) {
    // The extra line, giving sizeX + dualExtraX as the x range, is added only when the two
    // extruders' x ranges differ.
    if (!hasDblExtruderSizeDiffX(profile)) {
        return text;
    }
    const DatMachine& m = machine();
    return text + QLatin1Char('\n') +
           TextMgr::get(TextId::MsgXAxisPrintRange).arg(double(m.sizeX + m.dualExtraX));
}

bool SliceStateDlgAid::isDittoPrint() {
    return SliceCheckRules::isDittoPrint(machine(), SliceSceneFacts::fromGraph());
}

void SliceStateDlgAid::getExtruderUsedEx(const SliceProfile& profile, bool& right, bool& left) {
    SliceCheckRules::extruderUsedEx(profile, SliceSceneFacts::fromGraph(), right, left);
}

bool SliceStateDlgAid::hasDblExtruderSizeDiffX(const SliceProfile& profile) {
    return SliceCheckRules::hasDblExtruderSizeDiffX(profile, machine(),
                                                    SliceSceneFacts::fromGraph());
}

bool SliceStateDlgAid::confirmPrintRangeRaw(QWidget* parent, const SliceProfile& profile) {
    const float dx = SliceCheckRules::rawFitDx(profile, machine(), SliceSceneFacts::fromGraph());
    // A model or support out of frame, or a model off the platform, leads to one question; a yes
    // goes on unchanged.
    if (rawModelFit(dx) && rawSupportFit(dx) && GraphMgr::instance()->isModelOnPlatform()) {
        return true;
    }
    return ask(parent, withXRange(TextMgr::get(TextId::MsgModelsOffPlatformContinue), profile));
}

bool SliceStateDlgAid::confirmModelsFitMachine(QWidget* parent,
                                               const engine::SliceProfile& engine) {
    const qxslicer::ModelsFit fit = SliceCheckRules::modelsFit(engine, SliceFitBoxes::fromGraph(),
                                                               SliceSceneFacts::fromGraph());
    // Any model beyond the machine gives a warning and blocks the slice; nothing is asked.
    if (fit.fits()) {
        return true;
    }
    MsgBox::warning(parent, TextMgr::get(TextId::TitleWarning), SliceFitText::beyondMachine(fit));
    return false;
}

bool SliceStateDlgAid::confirmAndAdjustSeparatedExtruder(QWidget* parent) {
    GraphMgr* g = GraphMgr::instance();
    // Nothing to ask in normal frame mode or on a machine with independent x. Otherwise a yes
    // switches the scene to normal frame mode.
    if (g->getFrameMode() == graph::FM_NORMAL || machine().independentX) {
        return true;
    }
    if (!askId(parent, TextId::MsgNoIndependentDualConvert)) {
        return false;
    }
    g->setFrameMode(graph::FM_NORMAL);
    return true;
}

bool SliceStateDlgAid::confirmAndAdjustPrimeTower(QWidget* parent) {
    GraphMgr* g = GraphMgr::instance();
    const DatMachine& m = machine();
    // A double tower is removed after a yes on a single-extruder machine, or on an independent-x
    // machine outside normal frame mode. A no at either question stops the slice.
    if (g->getPrimeTowerCnt() > 0 && g->isDoublePrimeTower()) {
        if (!m.dualExtruder) {
            if (!askId(parent, TextId::MsgDeleteWipingTowerSingleExtruder)) {
                return false;
            }
            g->clearPrimeTower(true);
        } else if (g->getFrameMode() != graph::FM_NORMAL && m.independentX) {
            if (!askId(parent, TextId::MsgDeleteWipingTowerMirrorMode)) {
                return false;
            }
            g->clearPrimeTower(true);
        }
    }
    // These two checks only ask; a yes keeps the tower where it is.
    if (g->getPrimeTowerCnt() > 0 && g->isPrimeTowerOutOfPlatform() &&
        !askId(parent, TextId::MsgWipingTowerOffPlatform)) {
        return false;
    }
    if (g->getPrimeTowerCnt() > 0 && g->isPrimeTowerOnModel() &&
        !askId(parent, TextId::MsgWipingTowerOnModel)) {
        return false;
    }
    // One tower marked double on a dual-extruder machine becomes single after a yes.
    if (g->getPrimeTowerCnt() == 1 && g->isDoublePrimeTower() && m.dualExtruder) {
        if (!askId(parent, TextId::MsgWipingTowerNumberSetted)) {
            return false;
        }
        g->setDoublePrimeTower(false);
    }
    return true;
}

bool SliceStateDlgAid::showOverTempMsg(QWidget* parent, float maxTemp) {
    // Up to six significant digits: 300 shows as "300" and 287.5 as "287.5".
    const QString limit =
        QString::number(double(maxTemp), 'g', 6) + TextMgr::get(TextId::SymCelsius);
    const TextId id =
        machine().overTempWarn ? TextId::MsgHighTempNozzle : TextId::MsgHighTempWarning;
    return ask(parent, TextMgr::get(id).arg(limit));
}

bool SliceStateDlgAid::confirmAndAdjustProfile(QWidget* parent, SliceProfile& p, Models& models) {
    GraphMgr* g = GraphMgr::instance();
    const DatMachine& m = machine();
    if (!confirmAndAdjustSeparatedExtruder(parent)) {
        return false;
    }
    bool right = false;
    bool left = false;
    g->getExtruderUsed(right, left);
    // Models on the left extruder of a single-extruder machine are converted to one extruder after
    // a yes.
    if (!m.dualExtruder && left) {
        if (!askId(parent, TextId::MsgDualExtrusionModelsNot)) {
            return false;
        }
        g->convertToSingleExtruder();
    }
    if (!confirmAndAdjustPrimeTower(parent)) {
        return false;
    }

    float top = 0;
    float bottom = 0;
    // isTopBottomThin fills in top and bottom, which the question then shows.
    if (SliceCheckRules::isTopBottomThin(p, top, bottom) &&
        !ask(parent, TextMgr::get(TextId::MsgThicknessTopBottomLayer)
                         .arg(double(top))
                         .arg(double(bottom)))) {
        return false;
    }
    // Read after the extruder and tower changes above, so it reflects them.
    SliceSceneFacts scene = SliceSceneFacts::fromGraph();
    if (scene.supportCnt != 0 && p.vaseMode && !askId(parent, TextId::MsgUseSupportPrintingVase)) {
        return false;
    }

    const bool seq = SliceCheckRules::isSequential(p, m);
    SliceCheckRules::extruderUsedEx(p, scene, right, left);
    // Only a suggestion: a no still goes on. A yes turns walls on. It is asked only on a
    // dual-extruder machine that is not printing ditto, uses both extruders, has no tower, and is
    // neither walled nor sequential.
    if (m.dualExtruder && !SliceCheckRules::isDittoPrint(m, scene) && right && left &&
        scene.primeTowerCnt == 0 && !p.wallEnable && !seq &&
        askId(parent, TextId::MsgAddWallNotSuggest)) {
        p.wallEnable = true;
    }

    // The rules pick the question to ask through the two callbacks, and applyAddition writes the
    // chosen raft or brim into p.
    const auto addition = SliceCheckRules::chooseRaftOrBrim(
        p, m, scene, [parent](TextId id) { return askId(parent, id); },
        [parent](TextId id) { return askRaftOrBrim(parent, id); });
    SliceCheckRules::applyAddition(p, addition, scene);

    // The nozzle limit from the machine is shown; a no stops the slice.
    if (SliceCheckRules::isOverTemp(p, m, scene) && !showOverTempMsg(parent, m.nozzleTempLimit)) {
        return false;
    }
    // The sequential checks run last, on the profile as adjusted above.
    return confirmAndAdjustProfileSeq(parent, p, models);
}

bool SliceStateDlgAid::confirmAndAdjustProfileSeq(QWidget* parent, SliceProfile& p,
                                                  Models& models) {
    const DatMachine& m = machine();
    // Fewer than two models, or a print that is not sequential, leaves nothing to check.
    if (models.size() < 2 || !SliceCheckRules::isSequential(p, m)) {
        return true;
    }
    GraphMgr* g = GraphMgr::instance();
    const SliceSceneFacts scene = SliceSceneFacts::fromGraph();
    const TextId blocker = SliceCheckRules::seqBlocker(p, scene);
    // TextId(-1) means nothing blocks; any other id is warned and stops the slice.
    if (blocker != TextId(-1)) {
        warn(parent, blocker);
        return false;
    }
    QVector3D lo;
    QVector3D hi;
    g->getModelAabb(lo, hi, false);
    // The limits depend on the height of the models' top, hi.z().
    const SliceCheckRules::SeqLimits limits = SliceCheckRules::seqLimits(p, m, scene, hi.z());
    float gap = 0;
    // `models` is the list SliceRequest::run later passes to the slice, so whatever sortModels
    // does to it carries into the slice. A result of 2 is a gantry collision and 1 an extruder
    // collision. Any other result goes on to the overlap check, which uses the gap sortModels
    // fills in.
    const int order =
        g->sortModels(models, gap, limits.clearanceX, limits.clearanceY, limits.maxHeight);
    if (order == 2) {
        warn(parent, TextId::MsgGantryCollideModelsPrinting);
        return false;
    }
    if (order == 1) {
        warn(parent, TextId::MsgExtruderCollideModelsPrinting);
        return false;
    }
    const TextId overlap = SliceCheckRules::seqOverlap(p, gap);
    if (overlap != TextId(-1)) {
        warn(parent, overlap);
        return false;
    }
    return true;
}

bool SliceStateDlgAid::confirmPrintRangeSliced(QWidget* parent, const SliceProfile& p,
                                               const engine::SliceProfile& engine) {
    GraphMgr* g = GraphMgr::instance();
    const float dx = SliceCheckRules::rawFitDx(p, machine(), SliceSceneFacts::fromGraph());
    const SliceCheckRules::Growth s = SliceCheckRules::slicedGrowth(p, engine);
    // A model already off the plate was asked about before the profile was made.
    const bool modelsPass =
        !rawModelFit(dx) || g->isModelInFrame(s.sx, s.sy, s.sz, s.gm + dx, s.gm, s.gz);
    if (modelsPass &&
        (!rawSupportFit(dx) || g->isSupportInFrame(s.sx, s.sy, s.sz, s.gs + dx, s.gs, s.gz))) {
        return true;
    }
    // One question covers models and supports alike; a yes goes on.
    return ask(parent, withXRange(TextMgr::get(TextId::MsgContinueSliceNotModel), p));
}
