/*
 * Holds the expert slicing dialog's settings pages, one SliceCfgPage for each CfgPage, and runs
 * page operations across all of them. The constructor builds the pages and pairs each key of
 * kMarkOrder with its row's control and reset mark, and that list fixes the order in which marks
 * are reset, made custom and given references. applyRules switches rows on or off by the current
 * items of named choices, combined with the machine's flags, and applyMachine runs it once the
 * pages have taken the machine. Lookups by key or name go through the pages in order and return
 * the first match.
 */
#include "src/ui/slice/SliceCfgPages.h"

#include "src/ui/frame/StyleSheetMgr.h"
#include "src/ui/slice/SliceCfgPage.h"
#include "src/ui/slice/SliceCfgResetBtn.h"

#include "src/ui/slice/SliceCfgListWgt.h"

#include <QComboBox>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The marked settings in the order of the map.
const char* const kMarkOrder[] = {
    "extruderTemp0",
    "extruderTemp1",
    "platformTemp",
    "chamberTemp",
    "chamberPreheatTime",
    "layerTempsEnable",
    "layerLHeightsEnable",
    "layerHeight",
    "firstLayerHeight",
    "baseSpeed",
    "travelSpeed",
    "minSpeed",
    "firstLayerMaxSpeed",
    "firstLayerMaxTravelSpeed",
    "firstFewLayerCnt",
    "firstFewLayerMaxSpeed",
    "overhangSpeedEnable",
    "overhangSpeedShell75",
    "overhangSpeedShell50",
    "overhangSpeedShell25",
    "overhangSpeedShell10",
    "overhangSpeedInfill",
    "accelerationGeneral",
    "accelerationOuterShell",
    "accelerationInnerShell",
    "accelerationSolidInfill",
    "accelerationSparseInfill",
    "accelerationTravel",
    "retractLen0",
    "retractLen1",
    "retractInSpeed0",
    "retractInSpeed1",
    "retractOutSpeed0",
    "retractOutSpeed1",
    "retractOverExtrudeLen0",
    "retractOverExtrudeLen1",
    "retractCrossOutlineOnly",
    "retractLenE0",
    "retractLenE1",
    "retractInSpeedE0",
    "retractInSpeedE1",
    "retractOutSpeedE0",
    "retractOutSpeedE1",
    "retractOverExtrudeLenE0",
    "retractOverExtrudeLenE1",
    "shellCnt",
    "shellMaxOverlapRatio",
    "shellOuterSpeedRatio",
    "shellOuterMaxSpeed",
    "shellVisibleInnerSpeedRatio",
    "shellVisibleInnerMaxSpeed",
    "shellInvisibleInnerSpeedRatio",
    "shellInvisibleInnerMaxSpeed",
    "shellPrintOrder",
    "shellStartPosMode",
    "shellStartPosClosestX0",
    "shellStartPosClosestX1",
    "shellStartPosClosestY0",
    "shellStartPosClosestY1",
    "shellAlterableStartPos",
    "shellStartAccEnable",
    "shellStartAccDist",
    "fillTopSolidCnt",
    "fillBottomSolidCnt",
    "fillDensity",
    "fillPattern",
    "fillStartAngle",
    "fillCrossAngle",
    "fillOverlapShellRatio",
    "vaseMode",
    "fillSolidSpeedRatio",
    "fillSoildOnSparseSpeedRatio",
    "fillSparseSpeedRatio",
    "fillSolidCombineCnt",
    "fillSparseCombineCnt",
    "fillMinCombineLayerArea",
    "fillInsideSolidInterval",
    "fillInsideSolidCnt",
    "fillLayerDensityEnable",
    "fillSmallAreaEnable",
    "fillSmallAreaThreashold",
    "fillSmallAreaWidth",
    "fillSmallAreaDensity",
    "supportLineSpeedRatio",
    "supportLineShellMaxSpeed",
    "supportLineInfillMaxSpeed",
    "supportLineSpaceXy",
    "supportLineSpaceZ",
    "supportLineSpaceRaft",
    "supportLinePattern",
    "supportLinePathDensity",
    "supportLinePathSpace",
    "supportLineThickness",
    "supportLineTopSolidCnt",
    "supportLinePathAngle",
    "supportLineTopSolidDensity",
    "supportLineHorzExpansion",
    "supportLineWithOutline",
    "supportLineRaftCnt",
    "supportLineRaftDensity",
    "supportTreeSpeedRatio",
    "supportTreeSpaceXy",
    "supportTreeShellCnt",
    "supportTreeAutoZHop",
    "raftEnable",
    "raftExtruderType",
    "raftMargin",
    "raftAboveLift",
    "raftAboveExtrusionRatio",
    "raftAboveMaxSpeed",
    "raftBottomHeight",
    "raftBottomPathWidth",
    "raftBottomDensity",
    "raftBottomSpeed",
    "raftMiddleHeight",
    "raftMiddleCnt",
    "raftMiddlePathWidth",
    "raftMiddleDensity",
    "raftMiddleSpeed",
    "raftTopHeight",
    "raftTopCnt",
    "raftTopPathWidth",
    "raftTopSpeed",
    "raftTopAngleBetweenModel",
    "preExtrudeEnable",
    "preExtrudeMargin",
    "preExtrudeLen",
    "preExtrudeSpeed",
    "wallEnable",
    "wallShellCnt",
    "wallMargin",
    "wallSpeed",
    "wallGenInner",
    "brimMode",
    "brimMaxContactArea",
    "brimExtruderType",
    "brimMargin",
    "brimSpaceToModel",
    "brimLayerCnt",
    "brimSpeed",
    "brimGenInner",
    "primeTowerSpeed",
    "decelerateAreaThreshold",
    "delayAreaThreshold",
    "delayMaxTime",
    "fanMode0",
    "fanMode1",
    "fanSpeed0",
    "fanSpeed1",
    "fanLayerSpeedsEnable0",
    "fanLayerSpeedsEnable1",
    "fanLayerSpeeds0",
    "fanLayerSpeeds1",
    "extraFanMode",
    "extraFanSpeed",
    "auxFanSpeed",
    "auxFanLayerSpeedsEnable",
    "idleExtruderTempEnable",
    "idleExtruderTempCoolingTemp0",
    "idleExtruderTempCoolingTemp1",
    "idleExtruderTempHeatAheadOfTime",
    "bridgeEnable",
    "bridgeAreaThreshold",
    "bridgeSpeedRatio",
    "extrusionRatio",
    "firstExtrusionRatio",
    "pathWidth",
    "pathPrecision",
    "ironingEnable",
    "fuzzyEnable",
    "fuzzyOutsideOnly",
    "fuzzyThickness",
    "fuzzyPointDist",
    "linearAdvanceK0",
    "linearAdvanceK1",
    "maxVolumeSpeed",
    "shrinkageOffsetX",
    "shrinkageOffsetY",
    "shrinkageOffsetZ",
    "offsetEnable",
    "offsetOuter",
    "offsetInner",
    "zTranslate",
    "zHopMode",
    "zHopHeight",
    "zHopMinDist",
    "sequentialPrinting",
};

} // namespace

SliceCfgPages::SliceCfgPages(QWidget* host) {
    for (int p = 0; p < kCfgPageCount; ++p) {
        // Pages are made without a parent: whoever shows them adopts them, and the destructor
        // deletes the ones nobody adopted.
        m_pages[p] = new SliceCfgPage(CfgPage(p), host);
    }
    for (const char* key : kMarkOrder) {
        const SliceCfgRow* row = nullptr;
        // The first page that holds the key wins; later pages are not asked once a row is found.
        for (const QPointer<SliceCfgPage>& page : m_pages) {
            if (!row) {
                row = page->rowOf(key);
            }
        }
        if (!row || !row->mark) {
            // The tables and the order disagree: a fault of this build.
            for (const QPointer<SliceCfgPage>& page : m_pages) {
                // A constructor that throws runs no destructor, so every page is deleted here
                // before the throw.
                delete page.data();
            }
            throw std::logic_error(std::string("no marked row for ") + key);
        }
        // The entries keep kMarkOrder's order, which resetAll and setMarksCustom follow.
        m_resetBtns.emplace_back(row->control, row->mark);
    }
}

SliceCfgPages::~SliceCfgPages() {
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        // QPointer is null for a page that is already deleted, and a page with a parent is left
        // for that parent to delete.
        if (page && !page->parent()) {
            delete page.data();
        }
    }
}

SliceCfgResetBtn* SliceCfgPages::resetBtnOf(const QWidget* control) const {
    // Null for a control that has no mark or is not on these pages.
    for (const ResetBtnEntry& entry : m_resetBtns) {
        if (entry.first == control) {
            return entry.second;
        }
    }
    return nullptr;
}

void SliceCfgPages::applyMachine(const DatMachine& machine, float nozzle) {
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        page->applyMachine(machine, nozzle);
    }
    // The machine switched every row by its flags alone.
    applyRules(nullptr);
}

const SliceCfgRow* SliceCfgPages::rowOf(const char* key) const {
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        if (const SliceCfgRow* row = page->rowOf(key)) {
            return row;
        }
    }
    return nullptr;
}

QComboBox* SliceCfgPages::choiceNamed(const char* name) const {
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        for (const SliceCfgRow& row : page->rows()) {
            // A row is named by its key, or by its table name when it has no key. Only a QComboBox
            // control is returned, so a match of another kind still ends the search, with null.
            const char* own = row.def->key ? row.def->key : row.def->name;
            if (own && std::strcmp(own, name) == 0) {
                return qobject_cast<QComboBox*>(row.control);
            }
        }
    }
    return nullptr;
}

void SliceCfgPages::applyRules(const char* trigger) {
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        bool switched = false;
        for (const SliceCfgRow& row : page->rows()) {
            const std::vector<CfgWhen>& when = row.def->when;
            // With no trigger, every row that has terms is checked again; otherwise only rows with
            // a term on the trigger are. Rows without terms are never touched here.
            const bool reads = std::any_of(when.begin(), when.end(), [&](const CfgWhen& term) {
                return !trigger || std::strcmp(term.on, trigger) == 0;
            });
            if (!reads) {
                continue;
            }
            bool holds = true;
            for (const CfgWhen& term : when) {
                const QComboBox* choice = choiceNamed(term.on);
                // A choice without a current item matches no value.
                const bool current = choice && choice->currentIndex() >= 0;
                const int value = current ? choice->currentData().toInt() : 0;
                const bool among = current && std::find(term.values.begin(), term.values.end(),
                                                        value) != term.values.end();
                // A term holds when whether the current value is among its values differs from
                // `except`, and all terms must hold. Example: values {1, 2} with except false hold
                // for a current 2 and fail for 3; with except true it is the other way round. A
                // missing choice, or one without a current item, counts as not among, so only
                // except terms hold for it.
                holds = holds && among != term.except;
            }
            page->setRowValid(row, holds && page->machineAllows(row));
            // A page is resized when any re-checked row is a refitting one, whether or not that
            // row's validity actually changed.
            switched = switched || row.def->refits;
        }
        if (switched) {
            page->adjustSize();
        }
    }
}

void SliceCfgPages::setMarkReferences(const SliceProfile& profile) {
    for (const char* key : kMarkOrder) {
        // No null check is needed: the constructor has thrown unless every key listed here has a
        // marked row.
        SliceCfgPage::setMarkReference(*rowOf(key), profile);
    }
}

void SliceCfgPages::resetAll() {
    for (const ResetBtnEntry& entry : m_resetBtns) {
        // The marks are reset first, in kMarkOrder's order. Then each list editor without a mark
        // is emptied; an already empty list stays as it is and sends no signal.
        entry.second->doReset();
    }
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        for (const SliceCfgRow& row : page->rows()) {
            auto* list = qobject_cast<SliceCfgListWgt*>(row.control);
            if (list && !row.mark) {
                list->clear();
            }
        }
    }
}

void SliceCfgPages::applyNozzle(const DatMachine& machine, float nozzle) {
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        page->applyNozzle(machine, nozzle);
    }
}

void SliceCfgPages::loadProfile(const SliceProfile& profile) {
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        page->loadProfile(profile);
    }
}

void SliceCfgPages::getSliceProfile(SliceProfile& profile) const {
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        // Pages write in order, so a key that appears on more than one page ends with the last
        // page's value.
        page->getSliceProfile(profile);
    }
}

void SliceCfgPages::setMarksCustom(bool custom) {
    for (const ResetBtnEntry& entry : m_resetBtns) {
        entry.second->setCustom(custom);
    }
}

void SliceCfgPages::onFontSizeChanged(int fontSize) {
    // Every page gets the same mark size, taken from the style's base widget height, before its
    // labels are wrapped again for the new font index.
    const int size = StyleSheetMgr::baseWgtHeight();
    for (const QPointer<SliceCfgPage>& page : m_pages) {
        page->setMarkSize(size);
        page->updateLblsWordWarp(fontSize);
    }
}
