#pragma once

#include <ostream>

namespace graph {

// Why a picture made no relief solid. The builders name the reason; the
// application turns it into words for the user, the log keeps describe().
enum class ReliefRefusal : int {
    None = 0,
    NoPicture,        // the picture is empty
    BadSize,          // a size is not a finite positive number
    TooFewAcross,     // fewer than two samples across the plate or the seal
    TooFewRows,       // fewer than two rows of samples along the height
    TooFewAround,     // fewer than three samples around the tube or the ball
    TooManySamples,   // more samples around than one model can hold
    SolidEndTooThick, // the solid end fills the whole height
    WallTooThick,     // the wall is as thick as the radius
    PictureTooSmall,  // the picture itself has too few pixels for the shape
};

inline const char* describe(ReliefRefusal refusal) {
    switch (refusal) {
    case ReliefRefusal::None:
        return "no refusal";
    case ReliefRefusal::NoPicture:
        return "the picture is empty";
    case ReliefRefusal::BadSize:
        return "a size is not a finite positive number";
    case ReliefRefusal::TooFewAcross:
        return "fewer than two samples across";
    case ReliefRefusal::TooFewRows:
        return "fewer than two picture rows";
    case ReliefRefusal::TooFewAround:
        return "fewer than three samples around";
    case ReliefRefusal::TooManySamples:
        return "too many samples around";
    case ReliefRefusal::SolidEndTooThick:
        return "the solid end fills the whole height";
    case ReliefRefusal::WallTooThick:
        return "the wall is as thick as the radius";
    case ReliefRefusal::PictureTooSmall:
        return "the picture has too few pixels for the shape";
    }
    return "unknown";
}

inline std::ostream& operator<<(std::ostream& out, ReliefRefusal refusal) {
    return out << describe(refusal);
}

} // namespace graph
