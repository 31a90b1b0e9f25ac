#pragma once

#include "src/printer/ComCmds.h"

#include <QColor>
#include <QObject>

// Sets the colour of the printer's light; black switches it off.
class ComSetLedColor : public QObject, public ComPlainCmd {
public:
    QColor color;

protected:
    int call(com::Com& com, int timeout) override;
};
