#pragma once

#include "src/printer/ComCmds.h"

// Switches the printer between absolute and relative positioning.
class ComSetCoordMode : public ComPlainCmd {
public:
    bool absolute = false;

protected:
    int call(com::Com& com, int timeout) override;
};
