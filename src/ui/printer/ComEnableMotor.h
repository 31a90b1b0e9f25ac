#pragma once

#include "src/printer/ComCmds.h"

#include <QObject>

// Switches the stepper motors on or off.
class ComEnableMotor : public QObject, public ComPlainCmd {
public:
    bool enable = true;

protected:
    int call(com::Com& com, int timeout) override;
};
