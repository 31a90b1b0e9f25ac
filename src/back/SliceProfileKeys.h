#pragma once

#include "src/back/SliceProfile.h"

#include <variant>
#include <vector>

struct DatMachine;

// Where the upper end of a key's editor range comes from.
enum class ProfileBound {
    Fixed,           // the number in `high`
    None,            // the key has no editor range
    ExtruderTemp,    // the machine's maxExtruderTemp
    PlatformTemp,    // the machine's maxPlatformTemp
    ChamberTemp,     // the machine's maxChamberTemp
    Speed,           // the machine's maxSpeed
    TravelSpeed,     // the machine's maxTravelSpeed
    OuterShellSpeed, // the machine's maxOuterShellSpeed
    InnerShellSpeed, // the machine's maxInnerShellSpeed
    Nozzle,          // the larger of 0.4 and the nozzle size
};

// One row of the profile key table.
struct SliceProfileKey {
    using Member = std::variant<float SliceProfile::*, int SliceProfile::*, bool SliceProfile::*,
                                SliceRangeCfgs SliceProfile::*, LayerIdxValues SliceProfile::*,
                                LayerIdxs SliceProfile::*>;

    const char* key;
    ProfileKind kind;
    Member member;
    double def; // lists start empty
    float low;
    float high;
    ProfileBound bound;

    bool hasRange() const { return bound != ProfileBound::None; }
    // The upper end of the editor range for this machine and nozzle size.
    float upper(const DatMachine& machine, float nozzle) const;
};

// Every profile key in file order.
const std::vector<SliceProfileKey>& sliceProfileKeys();
// The row of a key, or null when the key is not a profile key.
const SliceProfileKey* findSliceProfileKey(const QString& key);
