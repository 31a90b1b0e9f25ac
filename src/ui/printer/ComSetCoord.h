#pragma once

#include "src/printer/ComCmds.h"

#include <QObject>

// Declares the given values as the printer's present coordinates. A value left
// at ComCmd::invalidFlt is left out of the request.
class ComSetCoord : public QObject, public ComPlainCmd {
public:
    float x = ComCmd::invalidFlt;
    float y = ComCmd::invalidFlt;
    float z = ComCmd::invalidFlt;
    float e = ComCmd::invalidFlt;

protected:
    int call(com::Com& com, int timeout) override;
};
