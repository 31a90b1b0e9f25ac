#pragma once

#include <QString>

class QDialog;
struct DatMachine;
struct SliceMaterialChoice;
struct SliceProfile;

// The slice request of the slicing dialogs: the pre-slice questions, the
// engine profile made from the dialog's profile and materials, and the hand
// over to SliceDlgAid. `dialog` parents every question; it is closed only
// when the slicer's base settings cannot be read. The profile may come back
// adjusted by the answers. True when slicing has started.
class SliceRequest {
public:
    SliceRequest() = delete;

    static bool run(QDialog* dialog, SliceProfile& profile, const SliceMaterialChoice& materials);

    // The per-layer range list of a profile key as the expert dialog names
    // it ("Temperature Control List - Right Extruder"); the key itself for a
    // key that names no such list.
    static QString rangeListName(const QString& key, const DatMachine& machine);
};
