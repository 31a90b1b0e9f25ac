#pragma once

#include <QString>

class QDialog;
struct DatMachine;
struct SliceMaterialChoice;
struct SliceProfile;
namespace engine {
struct SliceProfile;
}

// The slice request of the slicing dialogs: the pre-slice questions, the
// engine profile made from the dialog's profile and materials, and the hand
// over to SliceDlgAid. `dialog` parents every question; it is closed only
// when the slicer's base settings cannot be read. The profile may come back
// adjusted by the answers. True when slicing has started.
class SliceRequest {
public:
    SliceRequest() = delete;

    static bool run(QDialog* dialog, SliceProfile& profile, const SliceMaterialChoice& materials);

    // The engine profile a slice of the document as it is now gets from
    // `profile`, made as the request makes it, without the materials' names
    // and densities; false when it cannot be made (the slicer's base
    // settings unreadable, per-layer ranges that overlap).
    static bool engineProfileNow(const SliceProfile& profile, engine::SliceProfile& engine);

    // How much free plate a prime tower `towerSize` wide needs round its
    // base for what the next slice lays round it (a raft, a brim, a skirt),
    // from the profile the slicing dialog holds now
    // (MainWndAid::sliceProfileNow); 0 while there is none.
    static float towerReach(float towerSize);

    // The per-layer range list of a profile key as the expert dialog names
    // it ("Temperature Control List - Right Extruder"); the key itself for a
    // key that names no such list.
    static QString rangeListName(const QString& key, const DatMachine& machine);
};
