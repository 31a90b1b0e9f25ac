#pragma once

#include "src/printer/ComCmds.h"

#include <QObject>

// Sets a heater's target temperature: target 0 is the first (right, or only)
// extruder, 1 the left extruder, any other value the platform. The
// temperature goes out truncated to whole degrees Celsius.
class ComSetTemp : public QObject, public ComPlainCmd {
public:
    float target = 0;
    float temperature = 0;

protected:
    int call(com::Com& com, int timeout) override;
};
