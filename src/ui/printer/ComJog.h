#pragma once

#include "src/printer/ComCmds.h"

#include <QObject>

// A move of the current printer's axes or extruder, in the positioning mode the
// printer is in. A value left at ComCmd::invalidFlt is left out of the request.
class ComJog : public QObject, public ComPlainCmd {
public:
    float x = ComCmd::invalidFlt;
    float y = ComCmd::invalidFlt;
    float z = ComCmd::invalidFlt;
    float e = ComCmd::invalidFlt;
    float f = ComCmd::invalidFlt; // mm/min

protected:
    int call(com::Com& com, int timeout) override;
};
