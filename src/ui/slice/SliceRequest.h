#pragma once

class QDialog;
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
};
