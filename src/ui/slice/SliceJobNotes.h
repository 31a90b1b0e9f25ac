#pragma once

#include "src/ui/slice/SliceNotHonoured.h"

#include "qxmesh/src/Mesh.h"
#include "qxmesh/src/base/Matrix4.h"

#include <QString>

#include <memory>
#include <vector>

// What a sliced job's header says the user must know before printing it:
// the settings the engine did not honour (";not_honoured:"), the heights
// between which nothing is printed under printed layers
// (";empty_stretch:<below>,<above>": of the whole job, or under a part of the
// models that starts on nothing when the box of its lines on the plate
// follows, ",<min x>,<min y>,<max x>,<max y>", and ",supports" when supports
// alone hold it up), how high the models' base stands in the job
// (";models_base:", a raft's height; 0 when not said), the job's layer
// height (";layer_height:"; "varies" where the layers differ) and the pause
// layers the print never reaches (";pause_beyond:<layer>,..." with
// ";layer_count:<layers>"), and the purge line that runs under the first
// layer's print (";purge_under_print:<from x>,<to x>,<y>").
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
    double layerHeight = 0; // mm; 0 when the header does not say or they vary
    double modelBase = 0;   // mm
    // The purge line crosses the first layer's print wherever it may run:
    // from x, to x, at y on the plate.
    bool purgeUnderPrint = false;
    double purgeLine[3] = {0, 0, 0};

    bool empty() const {
        return notHonoured.empty() && emptyStretches.empty() && pausesBeyond.empty() &&
               !purgeUnderPrint;
    }
    // Parts of the print would be printed in the air.
    bool printsInAir() const { return !emptyStretches.empty(); }
};

// The notes of a job: a gx file (its G-code from the offset its header
// gives) or plain G-code; only the header before ";start" is read. Nothing
// when the file cannot be read.
SliceJobNotes readSliceJobNotes(const QString& jobPath);

// A model of the plate, as a stretch is matched to the model that prints it.
struct PlateModel {
    QString name;
    double box[6] = {0, 0, 0, 0, 0, 0}; // min x, y, z, max x, y, z on the plate
    // Its mesh, placed on the plate by `toPlate`; none for a model of
    // outlines, which is matched by its box.
    std::shared_ptr<const qxmesh::Mesh> mesh;
    qxmesh::Matrix4 toPlate = qxmesh::Matrix4::identity;
};

// The names of the models that print the part a stretch starts with, joined
// by ", ", in the order given; empty for a stretch without a box (of the
// whole job). A model prints it when its outline at the middle of the part's
// first layer (half of `layerHeight` under its top; 0 when not known, and
// `modelBase` lower on the plate's models: the job's heights count from the
// plate, the models stand on a raft) comes to the
// four edges of the part's box, keeping within the box there: the part's
// lines run within the outline, within a path of it. Where no model does,
// the models whose outline comes to some edge print it together. So a model
// is not named for holding the part's box alone (a frame around it, a post
// through its hole), nor for standing beside it, in a corner of its box or
// below it. A model is named even when it is the only one: a wiping tower,
// other models or supports may print in the stretch, so "nothing is printed"
// would not be true of the plate. Cost: the faces of the models whose boxes
// meet the part's at its height.
QString stretchModelNames(const SliceJobNotes::Stretch& stretch, double layerHeight,
                          const std::vector<PlateModel>& models, double modelBase = 0);

// The message after the slice, one paragraph each: the empty stretches
// first, each naming the models that print the part above it (`models`, the
// plate's), a sentence told once however many parts it holds (a part on
// supports with nothing of the models under it stands on them alone); then the
// purge line under the print, the pauses, then the settings not honoured.
// Empty when there is nothing to tell.
QString sliceJobMessage(const SliceJobNotes& notes, const std::vector<PlateModel>& models = {});
