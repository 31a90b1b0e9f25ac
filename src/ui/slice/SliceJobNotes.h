#pragma once

#include "src/ui/slice/SliceNotHonoured.h"

#include <QString>

#include <vector>

// What a sliced job's header says the user must know before printing it:
// the settings the engine did not honour (";not_honoured:"), the heights
// between which nothing is printed under printed layers
// (";empty_stretch:<below>,<above>") and the pause layers the print never
// reaches (";pause_beyond:<layer>,..." with ";layer_count:<layers>").
struct SliceJobNotes {
    struct Stretch {
        double below = 0; // mm above the plate
        double above = 0;
    };

    std::vector<NotHonouredSetting> notHonoured;
    std::vector<Stretch> emptyStretches;
    std::vector<int> pausesBeyond;
    int layerCount = 0;

    bool empty() const {
        return notHonoured.empty() && emptyStretches.empty() && pausesBeyond.empty();
    }
    // Parts of the print would be printed in the air.
    bool printsInAir() const { return !emptyStretches.empty(); }
};

// The notes of a job: a gx file (its G-code from the offset its header
// gives) or plain G-code; only the header before ";start" is read. Nothing
// when the file cannot be read.
SliceJobNotes readSliceJobNotes(const QString& jobPath);

// The message after the slice, one paragraph each: the empty stretches
// first, then the pauses, then the settings not honoured. Empty when there
// is nothing to tell.
QString sliceJobMessage(const SliceJobNotes& notes);
