#include "engine/qxslicer/src/ConfigWords.h"

#include <initializer_list>
#include <mutex>

namespace qxslicer {

WordTable g_fanStats;
WordTable g_extraFanStats;
WordTable g_auxFanStats;
WordTable g_travelLiftModes;
WordTable g_infillShapes;
WordTable g_holeInfillShapes;
WordTable g_lineSupportShapes;
WordTable g_stopPoses;
WordTable g_shellStarts;
WordTable g_shellPlanTypes;
WordTable g_brimStats;
WordTable g_gcodeFlavors;
WordTable g_startEndFlavors;

namespace {

// The words of one table in value order, starting at 0.
struct TableWords {
    WordTable* table;
    std::initializer_list<const char*> words;
};

void fillOnce() {
    const TableWords all[] = {
        {&g_fanStats, {"alwaysOn", "alwaysOff", "firstLayerPrinted", "printingRaftTop"}},
        {&g_extraFanStats, {"alwaysOn", "alwaysOff"}},
        {&g_auxFanStats, {"alwaysOn", "alwaysOff", "notAvailable"}},
        {&g_travelLiftModes, {"alwaysOn", "alwaysOff", "whenCrossOutline"}},
        {&g_infillShapes, {"line", "triangle", "grid", "hexagon", "3dInfill"}},
        {&g_holeInfillShapes, {"triangle", "hexagon", "sineWave"}},
        {&g_lineSupportShapes, {"polyline", "triangle"}},
        {&g_stopPoses, {"center", "homing"}},
        {&g_shellStarts,
         {"closestPoint", "concaveAngle", "convexAngle", "concaveOrConvex", "random"}},
        {&g_shellPlanTypes, {"seam", "inner2outer", "outer2inner", "AD"}},
        {&g_brimStats, {"enable", "disable", "enableByBaseArea"}},
        {&g_gcodeFlavors, {"kestrovane", "marlin"}},
        {&g_startEndFlavors, {"sulvane", "drovant3", "tessik3ultra"}},
    };
    for (const TableWords& t : all) {
        if (!t.table->empty()) {
            continue;
        }
        int value = 0;
        for (const char* word : t.words) {
            t.table->insert(WordTable::value_type(value++, word));
        }
    }
}

} // namespace

void fillWordTables() {
    // The dialogs load the base settings on the GUI thread while a slice may
    // already save on the task thread; the tables must be complete before
    // either reads them.
    static std::once_flag filled;
    std::call_once(filled, fillOnce);
}

} // namespace qxslicer
