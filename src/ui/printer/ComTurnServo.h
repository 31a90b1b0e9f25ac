#pragma once

#include "src/printer/ComCmds.h"

#include <QObject>

// Opens or closes the printer's servo.
class ComTurnServo : public QObject, public ComPlainCmd {
public:
    bool open = true;

protected:
    int call(com::Com& com, int timeout) override;
};
