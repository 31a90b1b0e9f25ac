#pragma once

#include "src/printer/ComCmds.h"

#include <QObject>

// Switches a cooling fan: tool 0 or 1 names one fan of a two-fan printer, any
// other tool every fan.
class ComTurnFan : public QObject, public ComPlainCmd {
public:
    bool on = true;
    int tool = -1;

protected:
    int call(com::Com& com, int timeout) override;
};
