#pragma once

#include "src/printer/ComCmds.h"

// Stores the distance between the two nozzles on the printer ("~M612"). A
// value of ComCmd::invalidFlt leaves that axis as the printer has it.
class ComSetExtruderDist : public ComPlainCmd {
public:
    ComSetExtruderDist(float x, float y) : m_x(x), m_y(y) {}

    float x() const { return m_x; }
    float y() const { return m_y; }

protected:
    int call(com::Com& com, int timeout) override;

private:
    const float m_x;
    const float m_y;
};
