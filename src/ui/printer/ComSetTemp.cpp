#include "src/ui/printer/ComSetTemp.h"

#include "com/src/Com.h"

#include <cmath>

int ComSetTemp::call(com::Com& com, int timeout) {
    // A value no whole number of degrees can stand for is refused, not converted.
    if (!std::isfinite(temperature) || std::fabs(temperature) >= 1e6f)
        return com::COM_INVALID_ARGS;
    const int degrees = static_cast<int>(temperature);
    if (target == 0)
        return com.set_extruder_temp(true, degrees, timeout);
    if (target == 1)
        return com.set_extruder_temp(false, degrees, timeout);
    return com.set_platform_temp(degrees, timeout);
}
