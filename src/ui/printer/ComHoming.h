#pragma once

#include "src/printer/ComCmds.h"

#include <QObject>

// Homes the named axes; none named homes all of them.
class ComHoming : public QObject, public ComPlainCmd {
public:
    bool x = false;
    bool y = false;
    bool z = false;

protected:
    int call(com::Com& com, int timeout) override;
};
