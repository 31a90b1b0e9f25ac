#pragma once

#include <QString>

class QWidget;

// What this build lacks: capabilities the graph library still refuses and
// dialogs not built yet. The window's entry points ask the table before they
// would reach one and show its sentence instead of acting. The work that
// builds a capability deletes its row (the value may stay until its callers
// are gone; lacks() then answers false).
enum class MissingFeature {
    // Refused by the graph library.
    Cut,
    LayFlat,
    Level,
    Groups,
    Split,
    Align,
    Rename,
    // Dialogs, panels and windows of later work.
    SimpleSlicing,
    UpdateFirmware,     // row gone
    ResetMotherboard,   // row gone
    OnBoardPreferences, // row gone
    MachineInformation, // row gone
    Connect,            // row gone
    ExpertDefaults,     // row gone
    CustomProfiles,     // row gone
    Feedback,
};

namespace MissingFeatures {

// True while the feature's row stands in the table.
bool lacks(MissingFeature feature);
// The sentence the user sees, translated; empty once the row is gone.
QString sentence(MissingFeature feature);
// The sentence in an information box titled "Information" over `parent`;
// nothing once the row is gone.
void tell(MissingFeature feature, QWidget* parent);

} // namespace MissingFeatures
