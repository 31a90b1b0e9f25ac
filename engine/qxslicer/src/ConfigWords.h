#pragma once

#include <boost/bimap.hpp>

#include <string>

namespace qxslicer {

// An enumerated setting stands in the settings file as a word; each table
// finds the word of a value and the value of a word. The same word may mean
// different values in different tables ("triangle"), so a key is always read
// and written with its own table.
using WordTable = boost::bimap<int, std::string>;

extern WordTable g_fanStats;
extern WordTable g_extraFanStats;
extern WordTable g_auxFanStats;
extern WordTable g_travelLiftModes;
extern WordTable g_infillShapes;
extern WordTable g_holeInfillShapes;
extern WordTable g_lineSupportShapes;
extern WordTable g_stopPoses;
extern WordTable g_shellStarts;
extern WordTable g_shellPlanTypes;
extern WordTable g_brimStats;
extern WordTable g_gcodeFlavors;
extern WordTable g_startEndFlavors;

// Fills every table that is still empty. Safe to call from several threads;
// only the first call does any work.
void fillWordTables();

} // namespace qxslicer
