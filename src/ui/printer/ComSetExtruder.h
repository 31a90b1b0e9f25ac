#pragma once

#include "src/printer/ComCmds.h"

#include <QObject>

// Makes the first (right) or the second (left) extruder the active one.
class ComSetExtruder : public QObject, public ComPlainCmd {
public:
    bool first = true;

protected:
    int call(com::Com& com, int timeout) override;
};
