#pragma once

#include "src/printer/ComCmds.h"

#include <QString>

// Stores a new name on the printer ("~M610"); the name is sent in UTF-8.
class ComSetName : public ComPlainCmd {
public:
    explicit ComSetName(const QString& name) : m_name(name) {}

    const QString& name() const { return m_name; }

protected:
    int call(com::Com& com, int timeout) override;

private:
    const QString m_name;
};
