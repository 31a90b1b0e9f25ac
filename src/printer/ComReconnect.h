#pragma once

#include "src/printer/ComCmd.h"
#include "src/printer/ComRet.h"

#include <QObject>

// Opens a network printer's link again after repeated failures: gives control
// back, then connects with the control handshake, so that no other client can
// take the printer meanwhile, and checks that the same printer answered. Made
// only by the connection thread.
class ComReconnect : public QObject, public ComCmd {
    Q_OBJECT

public:
    explicit ComReconnect(int timeout) : timeout(timeout) {}
    ComRet* exec(com::Com* com) override;

    const int timeout;

private:
    ComRet m_ret;
};
