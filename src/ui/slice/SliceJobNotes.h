#pragma once

#include "src/ui/slice/SliceNotHonoured.h"

#include <QString>

#include <vector>

// What a sliced job's header says the user must know before printing it:
// the settings the engine did not honour (";not_honoured:"), the heights
// between which nothing is printed under printed layers
// (";empty_stretch:<below>,<above>", of one part of the models when its box
// on the plate follows, ",<min x>,<min y>,<max x>,<max y>", and ",supports"
// when supports hold what lies above) and the pause layers the print never
// reaches (";pause_beyond:<layer>,..." with ";layer_count:<layers>").
struct SliceJobNotes {
    struct Stretch {
        double below = 0; // mm above the plate
        double above = 0;
        bool hasBox = false;
        double box[4] = {0, 0, 0, 0}; // min x, min y, max x, max y on the plate
        bool onSupports = false;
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

// A model of the plate, as a stretch is matched to the models it lies in.
struct NamedBox {
    QString name;
    double box[4] = {0, 0, 0, 0}; // min x, min y, max x, max y on the plate
};

// The names of the models whose boxes on the plate meet the stretch's box,
// joined by ", ", in the order given; empty for a stretch without a box (of
// the whole job). A model is named even when it is the only one: a wiping
// tower or supports may print in the stretch, so "nothing is printed" would
// not be true of the plate.
QString stretchModelNames(const SliceJobNotes::Stretch& stretch,
                          const std::vector<NamedBox>& models);

// The message after the slice, one paragraph each: the empty stretches
// first, each naming the models it lies in (`models`, the plate's), then
// the pauses, then the settings not honoured. Empty when there is nothing
// to tell.
QString sliceJobMessage(const SliceJobNotes& notes, const std::vector<NamedBox>& models = {});
