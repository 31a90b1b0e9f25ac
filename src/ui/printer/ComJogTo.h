#pragma once

#include "src/ui/printer/ComJog.h"

// A move to absolute coordinates, with the fields of ComJog; the printer goes
// back to relative positioning afterwards.
class ComJogTo : public ComJog {
protected:
    int call(com::Com& com, int timeout) override;
};
